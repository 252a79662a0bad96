#pragma once

#include <csignal>
#include <cstdint>
#include <sys/types.h>
#include <sys/ucontext.h>

namespace platform {

struct SnapshotWorkspace;
class ProcessSnapshot;

// What the crashed thread knew at the moment of the crash, copied in its signal handler.
struct CrashRecord {
    pid_t pid = 0;
    pid_t tid = 0;
    siginfo_t signalInfo;
    ucontext_t context;
    _libc_fpstate floatingPoint;
    bool hasFloatingPoint = false;
};

// Writes a minidump of a stopped process into an open file: threads with registers and stacks,
// modules with build ids, the memory map, system information and the crash itself.
class MinidumpWriter
{
public:
    MinidumpWriter(int fd, const CrashRecord &crash, ProcessSnapshot &snapshot, SnapshotWorkspace &workspace);
    bool write();

private:
    uint32_t append(const void *data, size_t size);
    uint32_t reserve(size_t size);
    void writeAt(uint32_t rva, const void *data, size_t size);
    uint32_t appendUtf16String(const char *utf8, size_t length);

    uint32_t writeThreadList(uint32_t &dataSize, uint32_t &crashContextRva);
    uint32_t writeModuleList(uint32_t &dataSize);
    uint32_t writeSystemInfo(uint32_t &dataSize);

    int m_fd;
    const CrashRecord &m_crash;
    ProcessSnapshot &m_snapshot;
    SnapshotWorkspace &m_workspace;
    uint64_t m_size = 0;
    bool m_failed = false;
    // Thread stacks, kept for the memory list.
    uint32_t m_stackCount = 0;
    uint64_t m_stackStarts[1024];
    uint32_t m_stackSizes[1024];
    uint32_t m_stackRvas[1024];
};

}
