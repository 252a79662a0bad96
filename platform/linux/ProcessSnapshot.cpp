/*
 * Captures a live process for the minidump writer with ptrace and /proc, keeping its data in fixed
 * arrays of a caller-supplied SnapshotWorkspace. suspendThreads seizes and stops every thread but
 * the crashed one and saves their registers; readMemoryMap parses the maps text into mappings and
 * derives ELF modules with build ids, whose paths are offsets into that text. readMemory reads
 * through the mem descriptor opened by the constructor, and the destructor detaches every thread
 * still attached.
 */
#include "ProcessSnapshot.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// "/proc/<pid>/<leaf>" without the C library's formatting, which may allocate.
void procPath(char (&out)[64], pid_t pid, const char *leaf)
{
    // Digits come out least significant first and are copied back reversed; the count == 0 test
    // makes pid 0 print as "0". Pid 4213 with "maps" gives "/proc/4213/maps".
    char digits[16];
    size_t count = 0;
    for (unsigned long value = static_cast<unsigned long>(pid); value != 0 || count == 0; value /= 10)
        digits[count++] = static_cast<char>('0' + value % 10);
    size_t at = 0;
    for (const char *p = "/proc/"; *p; ++p)
        out[at++] = *p;
    while (count > 0)
        out[at++] = digits[--count];
    out[at++] = '/';
    for (const char *p = leaf; *p && at + 1 < sizeof(out); ++p)
        out[at++] = *p;
    out[at] = '\0';
}

// Accepts lowercase hex, as maps writes it, and leaves p on the first other character: "7f3a-7f3b"
// yields 0x7f3a with p at '-'.
uint64_t parseHex(const char *&p, const char *end)
{
    uint64_t value = 0;
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<uint64_t>(c - 'a' + 10);
        else
            break;
    }
    return value;
}

uint64_t parseDecimal(const char *&p, const char *end)
{
    uint64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    return value;
}

// Leaves p on the first character of the next field, never crossing a newline.
void skipField(const char *&p, const char *end)
{
    while (p < end && *p != ' ' && *p != '\n')
        ++p;
    while (p < end && *p == ' ')
        ++p;
}

// __WALL lets waitpid report traced threads, which are clone children; 0 means the thread stopped,
// -1 that it exited or waitpid failed for a reason other than EINTR.
int waitForStop(pid_t tid)
{
    int status = 0;
    for (;;) {
        const pid_t result = waitpid(tid, &status, __WALL);
        if (result == tid)
            return WIFSTOPPED(status) ? 0 : -1;
        if (result < 0 && errno != EINTR)
            return -1;
    }
}

}

ProcessSnapshot::ProcessSnapshot(pid_t pid, pid_t crashedThread, SnapshotWorkspace &workspace)
    : m_pid(pid), m_crashedThread(crashedThread), m_workspace(workspace)
{
    // If the open fails m_memoryFd stays negative, so suspendThreads reports failure and
    // readMemory returns 0.
    char path[64];
    procPath(path, pid, "mem");
    m_memoryFd = open(path, O_RDONLY | O_CLOEXEC);
}

ProcessSnapshot::~ProcessSnapshot()
{
    resumeThreads();
    if (m_memoryFd >= 0)
        close(m_memoryFd);
}

bool ProcessSnapshot::suspendThreads()
{
    char path[64];
    procPath(path, m_pid, "task");
    const int taskFd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (taskFd < 0)
        return false;
    // The crashed thread comes first: its registers are the ones of the crash.
    m_workspace.threads[0].tid = m_crashedThread;
    // It is never seized or stopped here, so its entry carries no registers; the writer takes them
    // from the CrashRecord.
    m_workspace.threads[0].attached = false;
    m_threadCount = 1;
    for (;;) {
        // Raw getdents64 refills the workspace buffer until it returns 0 or fails; entries such as
        // "." and ".." parse to 0 and are skipped.
        const long length = syscall(SYS_getdents64, taskFd, m_workspace.directoryEntries,
                                    sizeof(m_workspace.directoryEntries));
        if (length <= 0)
            break;
        for (long at = 0; at < length;) {
            const auto *entry = reinterpret_cast<const struct dirent64 *>(m_workspace.directoryEntries + at);
            at += entry->d_reclen;
            const char *name = entry->d_name;
            const pid_t tid = static_cast<pid_t>(parseDecimal(name, name + 16));
            if (tid <= 0 || tid == m_crashedThread || m_threadCount >= SnapshotWorkspace::kMaxThreads)
                continue;
            SnapshotThread &thread = m_workspace.threads[m_threadCount];
            thread.tid = tid;
            thread.attached = false;
            // Seizing sends no signal, so the process sees no stop of its own.
            if (ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0)
                continue;
            thread.attached = true;
            ++m_threadCount;
            // The count is raised before stopping so a failure can undo it; a thread that cannot
            // be stopped or read is detached and its slot reused by the next entry.
            if (ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0 || waitForStop(tid) != 0
                || ptrace(PTRACE_GETREGS, tid, nullptr, &thread.registers) != 0) {
                ptrace(PTRACE_DETACH, tid, nullptr, nullptr);
                thread.attached = false;
                --m_threadCount;
                continue;
            }
            // Unreadable floating-point state is zeroed rather than dropping the thread.
            if (ptrace(PTRACE_GETFPREGS, tid, nullptr, &thread.floatingPoint) != 0)
                std::memset(&thread.floatingPoint, 0, sizeof(thread.floatingPoint));
        }
    }
    close(taskFd);
    return m_memoryFd >= 0;
}

void ProcessSnapshot::resumeThreads()
{
    for (size_t i = 0; i < m_threadCount; ++i) {
        SnapshotThread &thread = m_workspace.threads[i];
        if (thread.attached) {
            ptrace(PTRACE_DETACH, thread.tid, nullptr, nullptr);
            thread.attached = false;
        }
    }
}

bool ProcessSnapshot::readMemoryMap()
{
    char path[64];
    procPath(path, m_pid, "maps");
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    m_mapsLength = 0;
    // Reads until end of file or until mapsText is full, keeping one byte for the terminator; a
    // longer file is cut off, and the zero-length read once full ends the loop.
    for (;;) {
        const ssize_t got = read(fd, m_workspace.mapsText + m_mapsLength,
                                 SnapshotWorkspace::kMapsTextSize - 1 - m_mapsLength);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        m_mapsLength += static_cast<size_t>(got);
    }
    close(fd);
    m_workspace.mapsText[m_mapsLength] = '\0';

    // "start-end perms offset dev inode   path"
    const char *p = m_workspace.mapsText;
    const char *const end = p + m_mapsLength;
    m_mappingCount = 0;
    // Each line is parsed in place: "55d4a000-55d4c000 r--p 00000000 08:01 1234 /usr/bin/x" gives
    // start 0x55d4a000, end 0x55d4c000, offset 0 and inode 1234. A line whose end is not above its
    // start is not counted, so the next line overwrites its slot.
    while (p < end && m_mappingCount < SnapshotWorkspace::kMaxMappings) {
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n')
            ++lineEnd;
        SnapshotMapping &mapping = m_workspace.mappings[m_mappingCount];
        mapping = SnapshotMapping();
        mapping.start = parseHex(p, lineEnd);
        if (p < lineEnd && *p == '-')
            ++p;
        mapping.end = parseHex(p, lineEnd);
        skipField(p, lineEnd);  // to perms
        skipField(p, lineEnd);  // to offset
        mapping.offset = parseHex(p, lineEnd);
        skipField(p, lineEnd);  // to dev
        skipField(p, lineEnd);  // to inode
        mapping.inode = parseDecimal(p, lineEnd);
        while (p < lineEnd && *p == ' ')
            ++p;
        mapping.pathOffset = static_cast<uint32_t>(p - m_workspace.mapsText);
        mapping.pathLength = static_cast<uint32_t>(lineEnd - p);
        if (mapping.end > mapping.start)
            ++m_mappingCount;
        p = lineEnd + 1;
    }
    findModules();
    return m_mappingCount > 0;
}

// A module begins at a file-backed mapping with offset 0 whose first bytes are the ELF magic; a
// later mapping of the same path at or above its start extends its end, so a library mapped at
// offsets 0, 0x1000 and 0x5000 becomes one module.
void ProcessSnapshot::findModules()
{
    const char *text = m_workspace.mapsText;
    m_moduleCount = 0;
    for (size_t i = 0; i < m_mappingCount; ++i) {
        const SnapshotMapping &mapping = m_workspace.mappings[i];
        if (mapping.inode == 0 || mapping.pathLength == 0 || text[mapping.pathOffset] != '/')
            continue;
        // A later mapping of a file already seen extends that module (its data and relocations).
        SnapshotModule *known = nullptr;
        for (size_t m = 0; m < m_moduleCount; ++m) {
            SnapshotModule &candidate = m_workspace.modules[m];
            if (candidate.pathLength == mapping.pathLength
                && std::memcmp(text + candidate.pathOffset, text + mapping.pathOffset, mapping.pathLength) == 0
                && mapping.start >= candidate.start) {
                known = &candidate;
                break;
            }
        }
        if (known) {
            if (mapping.end > known->end)
                known->end = mapping.end;
            continue;
        }
        if (mapping.offset != 0 || m_moduleCount >= SnapshotWorkspace::kMaxModules)
            continue;
        unsigned char magic[4] = {};
        if (readMemory(mapping.start, magic, sizeof(magic)) != sizeof(magic) || std::memcmp(magic, ELFMAG, SELFMAG) != 0)
            continue;
        SnapshotModule &module = m_workspace.modules[m_moduleCount++];
        module.start = mapping.start;
        module.end = mapping.end;
        module.pathOffset = mapping.pathOffset;
        module.pathLength = mapping.pathLength;
        module.buildIdSize = 0;
    }
    for (size_t m = 0; m < m_moduleCount; ++m)
        readBuildId(m_workspace.modules[m]);
}

// Finds the GNU build-id note through the ELF and program headers in the target's memory. The load
// bias is the module start minus the lowest PT_LOAD address rounded down to a page: a shared
// object with lowest p_vaddr 0 mapped at 0x7f0000000000 gets that whole address as bias.
void ProcessSnapshot::readBuildId(SnapshotModule &module) const
{
    Elf64_Ehdr header;
    if (readMemory(module.start, &header, sizeof(header)) != sizeof(header) || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phnum > 64)
        return;
    Elf64_Phdr programHeaders[64];
    const size_t headersSize = sizeof(Elf64_Phdr) * header.e_phnum;
    if (readMemory(module.start + header.e_phoff, programHeaders, headersSize) != headersSize)
        return;
    uint64_t lowestLoad = UINT64_MAX;
    for (size_t i = 0; i < header.e_phnum; ++i) {
        if (programHeaders[i].p_type == PT_LOAD && programHeaders[i].p_vaddr < lowestLoad)
            lowestLoad = programHeaders[i].p_vaddr & ~uint64_t(0xfff);
    }
    if (lowestLoad == UINT64_MAX)
        return;
    const uint64_t loadBias = module.start - lowestLoad;
    for (size_t i = 0; i < header.e_phnum; ++i) {
        const Elf64_Phdr &segment = programHeaders[i];
        if (segment.p_type != PT_NOTE)
            continue;
        uint8_t notes[4096];
        const size_t wanted = segment.p_memsz < sizeof(notes) ? segment.p_memsz : sizeof(notes);
        const size_t got = readMemory(loadBias + segment.p_vaddr, notes, wanted);
        // With 4-byte padding a note of n_namesz 4 and n_descsz 20 takes 12 + 4 + 20 = 36 bytes,
        // so the next one starts 36 bytes later.
        const size_t alignment = segment.p_align >= 8 ? 8 : 4;
        auto aligned = [alignment](size_t value) { return (value + alignment - 1) & ~(alignment - 1); };
        for (size_t at = 0; at + sizeof(Elf64_Nhdr) <= got;) {
            Elf64_Nhdr note;
            std::memcpy(&note, notes + at, sizeof(note));
            const size_t nameAt = at + sizeof(note);
            const size_t descAt = nameAt + aligned(note.n_namesz);
            // Stops at a note running past the bytes read, including one cut off by the 4096-byte
            // buffer.
            if (descAt + note.n_descsz > got)
                break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(notes + nameAt, "GNU", 4) == 0
                && note.n_descsz > 0 && note.n_descsz <= sizeof(module.buildId)) {
                std::memcpy(module.buildId, notes + descAt, note.n_descsz);
                module.buildIdSize = note.n_descsz;
                return;
            }
            at = descAt + aligned(note.n_descsz);
        }
    }
}

// Returns the count of bytes read and stops at the first failure, so an unreadable page inside the
// range gives a short count rather than an error.
size_t ProcessSnapshot::readMemory(uint64_t address, void *out, size_t size) const
{
    if (m_memoryFd < 0)
        return 0;
    size_t done = 0;
    while (done < size) {
        const ssize_t got = pread(m_memoryFd, static_cast<char *>(out) + done, size - done,
                                  static_cast<off_t>(address + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// Picks the mapping holding rsp, or else the lowest one starting within 64 KiB above it, and
// starts 128 bytes below rsp, the x86-64 red zone, clamped to the mapping start: rsp 0x7ffd1000 in
// 0x7ffc0000-0x7ffe0000 gives start 0x7ffd0f80 and size 0xf080, capped at kCopySize.
bool ProcessSnapshot::stackRange(uint64_t stackPointer, uint64_t &start, uint64_t &size) const
{
    constexpr uint64_t kRedZone = 128;
    constexpr uint64_t kMaxStack = SnapshotWorkspace::kCopySize;
    // After a stack overflow the pointer sits in the guard gap just below the stack's mapping.
    const SnapshotMapping *found = nullptr;
    for (size_t i = 0; i < m_mappingCount; ++i) {
        const SnapshotMapping &mapping = m_workspace.mappings[i];
        if (stackPointer >= mapping.start && stackPointer < mapping.end) {
            found = &mapping;
            break;
        }
        if (mapping.start > stackPointer && mapping.start - stackPointer <= 0x10000
            && (!found || mapping.start < found->start))
            found = &mapping;
    }
    if (!found)
        return false;
    start = stackPointer > found->start + kRedZone ? stackPointer - kRedZone : found->start;
    if (start < found->start)
        start = found->start;
    const uint64_t available = found->end - start;
    size = available < kMaxStack ? available : kMaxStack;
    return size > 0;
}

}
