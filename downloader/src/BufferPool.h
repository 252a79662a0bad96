#pragma once
// A fixed set of equal buffers for chunks in flight between the network thread and
// the workers, allocated once per job, so memory stays flat whatever the game size.
// When it runs dry the network thread pauses its transfers until a worker gives one back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace orv::dl {

class BufferPool {
public:
    BufferPool(size_t bufferSize, size_t totalBytes);

    size_t bufferSize() const { return _bufferSize; }
    uint8_t *tryAcquire();  // nullptr when every buffer is in use
    void release(uint8_t *buffer);

private:
    size_t _bufferSize;
    std::unique_ptr<uint8_t[]> _memory;
    std::mutex _mutex;
    std::vector<uint8_t *> _free;
};

} // namespace orv::dl
