/*
 * Cuts one allocation into equal slices and hands them out from a mutex-guarded free list. The
 * slice released most recently is the next one handed out.
 */
#include "BufferPool.h"

namespace orv::dl {

BufferPool::BufferPool(size_t bufferSize, size_t totalBytes)
    : _bufferSize(bufferSize)
{
    // Always at least one buffer: 30 KiB total with 64 KiB buffers gives 30/64 = 0, so count
    // becomes 1.
    const size_t count = totalBytes / bufferSize > 0 ? totalBytes / bufferSize : 1;
    _memory.reset(new uint8_t[count * bufferSize]);
    _free.reserve(count);
    for (size_t i = 0; i < count; ++i)
        _free.push_back(_memory.get() + i * bufferSize);
}

uint8_t *BufferPool::tryAcquire()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_free.empty())
        return nullptr;
    uint8_t *buffer = _free.back();
    _free.pop_back();
    return buffer;
}

void BufferPool::release(uint8_t *buffer)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _free.push_back(buffer);
}

} // namespace orv::dl
