#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <sys/user.h>

namespace platform {

// One thread of the crashed process, held still for reading.
struct SnapshotThread {
    pid_t tid = 0;
    bool attached = false;
    user_regs_struct registers;
    user_fpregs_struct floatingPoint;
};

// One line of the process's memory map.
struct SnapshotMapping {
    uint64_t start = 0;
    uint64_t end = 0;
    uint64_t offset = 0;
    uint64_t inode = 0;
    uint32_t pathOffset = 0;  // into the map text; zero length for anonymous memory
    uint32_t pathLength = 0;
};

// A loaded ELF file: from its first mapping to the end of its last one.
struct SnapshotModule {
    uint64_t start = 0;
    uint64_t end = 0;
    uint32_t pathOffset = 0;
    uint32_t pathLength = 0;
    uint8_t buildId[64];
    uint32_t buildIdSize = 0;
};

// Everything the dump writer works in. It is mapped once when the crash capture is installed,
// because nothing may be allocated at the time of a crash.
struct SnapshotWorkspace {
    static constexpr size_t kMaxThreads = 1024;
    static constexpr size_t kMaxMappings = 8192;
    static constexpr size_t kMaxModules = 1024;
    static constexpr size_t kMapsTextSize = 1 << 20;
    static constexpr size_t kCopySize = 1 << 16;

    SnapshotThread threads[kMaxThreads];
    SnapshotMapping mappings[kMaxMappings];
    SnapshotModule modules[kMaxModules];
    char mapsText[kMapsTextSize];
    uint8_t copyBuffer[kCopySize];
    char directoryEntries[1 << 14];
};

// A still picture of another process (the crashed one): its threads stopped through ptrace, its
// memory map, its modules and its memory. Uses system calls only.
class ProcessSnapshot
{
public:
    ProcessSnapshot(pid_t pid, pid_t crashedThread, SnapshotWorkspace &workspace);
    ~ProcessSnapshot();
    ProcessSnapshot(const ProcessSnapshot &) = delete;
    ProcessSnapshot &operator=(const ProcessSnapshot &) = delete;

    // Lists the threads and stops every one except the crashed thread, which waits for us anyway.
    bool suspendThreads();
    void resumeThreads();
    bool readMemoryMap();

    size_t threadCount() const { return m_threadCount; }
    const SnapshotThread &thread(size_t index) const { return m_workspace.threads[index]; }
    size_t moduleCount() const { return m_moduleCount; }
    const SnapshotModule &module(size_t index) const { return m_workspace.modules[index]; }
    const char *mapsText() const { return m_workspace.mapsText; }
    size_t mapsTextLength() const { return m_mapsLength; }

    // Reads up to `size` bytes at `address`; returns how many could be read.
    size_t readMemory(uint64_t address, void *out, size_t size) const;
    // The part of a thread's stack worth keeping: from just below the stack pointer upwards.
    bool stackRange(uint64_t stackPointer, uint64_t &start, uint64_t &size) const;

private:
    void findModules();
    void readBuildId(SnapshotModule &module) const;

    pid_t m_pid;
    pid_t m_crashedThread;
    SnapshotWorkspace &m_workspace;
    int m_memoryFd = -1;
    size_t m_threadCount = 0;
    size_t m_mappingCount = 0;
    size_t m_moduleCount = 0;
    size_t m_mapsLength = 0;
};

}
