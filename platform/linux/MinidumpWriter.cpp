/*
 * Builds a minidump file from a CrashRecord and a ProcessSnapshot. write() reserves the header and
 * a six-entry stream directory, then each stream appends its data at the growing end offset m_size
 * through reserve and writeAt; the directory and header are filled in last. Lists are reserved
 * before their items, so each item's variable data lands after the list and its entry is written
 * back into its slot. A failed write or an offset past 32 bits sets m_failed, which stops all
 * later writes and makes write() return false.
 */
#include "MinidumpWriter.h"

#include "MinidumpFormat.h"
#include "ProcessSnapshot.h"

#include <cerrno>
#include <cpuid.h>
#include <cstring>
#include <initializer_list>
#include <ctime>
#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

using namespace minidump;

namespace {

#if !defined(__x86_64__)
#error "The minidump writer knows the registers of x86-64 only"
#endif

// Converts the general registers saved by the signal handler into the x86-64 minidump context;
// registers the signal context lacks, such as ds, es and ss, stay zero from the memset, as does
// the floating-point area when the handler captured none.
ContextAmd64 contextOfCrash(const CrashRecord &crash)
{
    ContextAmd64 context;
    std::memset(&context, 0, sizeof(context));
    const greg_t *r = crash.context.uc_mcontext.gregs;
    context.contextFlags = kContextAmd64Full;
    context.rax = static_cast<uint64_t>(r[REG_RAX]);
    context.rbx = static_cast<uint64_t>(r[REG_RBX]);
    context.rcx = static_cast<uint64_t>(r[REG_RCX]);
    context.rdx = static_cast<uint64_t>(r[REG_RDX]);
    context.rsi = static_cast<uint64_t>(r[REG_RSI]);
    context.rdi = static_cast<uint64_t>(r[REG_RDI]);
    context.rbp = static_cast<uint64_t>(r[REG_RBP]);
    context.rsp = static_cast<uint64_t>(r[REG_RSP]);
    context.r8 = static_cast<uint64_t>(r[REG_R8]);
    context.r9 = static_cast<uint64_t>(r[REG_R9]);
    context.r10 = static_cast<uint64_t>(r[REG_R10]);
    context.r11 = static_cast<uint64_t>(r[REG_R11]);
    context.r12 = static_cast<uint64_t>(r[REG_R12]);
    context.r13 = static_cast<uint64_t>(r[REG_R13]);
    context.r14 = static_cast<uint64_t>(r[REG_R14]);
    context.r15 = static_cast<uint64_t>(r[REG_R15]);
    context.rip = static_cast<uint64_t>(r[REG_RIP]);
    context.eflags = static_cast<uint32_t>(r[REG_EFL]);
    // cs, gs and fs share one field, 16 bits each.
    const uint64_t segments = static_cast<uint64_t>(r[REG_CSGSFS]);
    // For example a packed value of 0x0000002b00000033 gives cs 0x33, gs 0 and fs 0x2b.
    context.cs = static_cast<uint16_t>(segments & 0xffff);
    context.gs = static_cast<uint16_t>((segments >> 16) & 0xffff);
    context.fs = static_cast<uint16_t>((segments >> 32) & 0xffff);
    if (crash.hasFloatingPoint) {
        static_assert(sizeof(crash.floatingPoint) == sizeof(context.floatingSave));
        std::memcpy(context.floatingSave, &crash.floatingPoint, sizeof(context.floatingSave));
        context.mxCsr = crash.floatingPoint.mxcsr;
    }
    return context;
}

// Same conversion for a thread stopped by ptrace, from the PTRACE_GETREGS and PTRACE_GETFPREGS
// layouts, where all six segment registers are known; floating-point state is always copied
// because suspendThreads zeroes it when it could not be read.
ContextAmd64 contextOfThread(const SnapshotThread &thread)
{
    ContextAmd64 context;
    std::memset(&context, 0, sizeof(context));
    const user_regs_struct &r = thread.registers;
    context.contextFlags = kContextAmd64Full;
    context.rax = r.rax;
    context.rbx = r.rbx;
    context.rcx = r.rcx;
    context.rdx = r.rdx;
    context.rsi = r.rsi;
    context.rdi = r.rdi;
    context.rbp = r.rbp;
    context.rsp = r.rsp;
    context.r8 = r.r8;
    context.r9 = r.r9;
    context.r10 = r.r10;
    context.r11 = r.r11;
    context.r12 = r.r12;
    context.r13 = r.r13;
    context.r14 = r.r14;
    context.r15 = r.r15;
    context.rip = r.rip;
    context.eflags = static_cast<uint32_t>(r.eflags);
    context.cs = static_cast<uint16_t>(r.cs);
    context.ds = static_cast<uint16_t>(r.ds);
    context.es = static_cast<uint16_t>(r.es);
    context.fs = static_cast<uint16_t>(r.fs);
    context.gs = static_cast<uint16_t>(r.gs);
    context.ss = static_cast<uint16_t>(r.ss);
    static_assert(sizeof(thread.floatingPoint) == sizeof(context.floatingSave));
    std::memcpy(context.floatingSave, &thread.floatingPoint, sizeof(context.floatingSave));
    context.mxCsr = thread.floatingPoint.mxcsr;
    return context;
}

// Only for these signals does si_addr hold the faulting address; for any other the exception
// address stays zero.
bool isFaultSignal(int signal)
{
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE || signal == SIGTRAP;
}

// Reads one decimal component and steps over a single following dot: for "6.5.0-14" three calls
// give 6, 5 and 0, leaving p at '-'; a non-digit start gives 0 without moving p.
uint32_t parseVersionPart(const char *&p)
{
    uint32_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<uint32_t>(*p - '0');
    if (*p == '.')
        ++p;
    return value;
}

}

MinidumpWriter::MinidumpWriter(int fd, const CrashRecord &crash, ProcessSnapshot &snapshot, SnapshotWorkspace &workspace)
    : m_fd(fd), m_crash(crash), m_snapshot(snapshot), m_workspace(workspace)
{
}

// Claims space without writing it, rounding the end up to a multiple of 8 first: with m_size 13,
// reserve(10) returns 16 and leaves m_size at 26.
uint32_t MinidumpWriter::reserve(size_t size)
{
    // Records start on 8-byte boundaries, as readers of the format expect.
    m_size = (m_size + 7) & ~uint64_t(7);
    const uint64_t rva = m_size;
    m_size += size;
    // Offsets are 32-bit, so growing past 4 GiB marks the dump failed; the truncated offset is
    // returned but never written to.
    if (m_size > UINT32_MAX)
        m_failed = true;
    return static_cast<uint32_t>(rva);
}

// pwrite to an absolute offset lets space reserved earlier be filled in any order; short writes
// and EINTR are retried, and a zero or failed write sets m_failed, after which this loop writes
// nothing.
void MinidumpWriter::writeAt(uint32_t rva, const void *data, size_t size)
{
    size_t done = 0;
    while (done < size && !m_failed) {
        const ssize_t written = pwrite(m_fd, static_cast<const char *>(data) + done, size - done,
                                       static_cast<off_t>(rva + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            m_failed = true;
        else
            done += static_cast<size_t>(written);
    }
}

uint32_t MinidumpWriter::append(const void *data, size_t size)
{
    const uint32_t rva = reserve(size);
    writeAt(rva, data, size);
    return rva;
}

// Decodes UTF-8 by its lead byte and keeps only the low six bits of each continuation byte; code
// points from 0x10000 become surrogate pairs, e.g. U+1F600 becomes 0xD83D 0xDE00. Text that does
// not fit in copyBuffer is cut short.
uint32_t MinidumpWriter::appendUtf16String(const char *utf8, size_t length)
{
    // A 32-bit byte count, the UTF-16 text and a terminating zero that the count leaves out.
    uint16_t *units = reinterpret_cast<uint16_t *>(m_workspace.copyBuffer + 4);
    const size_t capacity = (sizeof(m_workspace.copyBuffer) - 8) / 2;
    size_t count = 0;
    // Stopping while two units remain free guarantees room for a surrogate pair plus the
    // terminator.
    for (size_t i = 0; i < length && count + 2 < capacity;) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        uint32_t codePoint = lead;
        size_t extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        if (extra)
            codePoint = lead & (0x3fu >> extra);
        ++i;
        for (; extra > 0 && i < length; --extra, ++i)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3fu);
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            units[count++] = static_cast<uint16_t>(0xd800 + (codePoint >> 10));
            units[count++] = static_cast<uint16_t>(0xdc00 + (codePoint & 0x3ff));
        } else {
            units[count++] = static_cast<uint16_t>(codePoint);
        }
    }
    units[count] = 0;
    const uint32_t byteCount = static_cast<uint32_t>(count * 2);
    std::memcpy(m_workspace.copyBuffer, &byteCount, sizeof(byteCount));
    // For "abc" the count is 6 and 4 + 6 + 2 = 12 bytes are appended.
    return append(m_workspace.copyBuffer, 4 + byteCount + 2);
}

// Reserves the count and one Thread entry per snapshot thread, then appends each thread's context
// and stack after the list and writes its entry in place. Entry 0 is the crashed thread, as
// suspendThreads orders them, so its context comes from the CrashRecord and its offset is returned
// for the exception stream.
uint32_t MinidumpWriter::writeThreadList(uint32_t &dataSize, uint32_t &crashContextRva)
{
    const uint32_t count = static_cast<uint32_t>(m_snapshot.threadCount());
    dataSize = static_cast<uint32_t>(4 + count * sizeof(Thread));
    const uint32_t listRva = reserve(dataSize);
    writeAt(listRva, &count, sizeof(count));
    for (uint32_t i = 0; i < count; ++i) {
        const SnapshotThread &source = m_snapshot.thread(i);
        const bool crashed = i == 0;
        const ContextAmd64 context = crashed ? contextOfCrash(m_crash) : contextOfThread(source);
        Thread thread;
        std::memset(&thread, 0, sizeof(thread));
        thread.threadId = static_cast<uint32_t>(source.tid);
        thread.threadContext.dataSize = sizeof(context);
        thread.threadContext.rva = append(&context, sizeof(context));
        if (crashed)
            crashContextRva = thread.threadContext.rva;
        uint64_t stackStart = 0;
        uint64_t stackSize = 0;
        // The stack range comes from the context's rsp and is copied through copyBuffer; only
        // stacks that yield bytes are recorded, both in the entry and in the arrays write() turns
        // into the memory list.
        if (m_snapshot.stackRange(context.rsp, stackStart, stackSize)) {
            const size_t got = m_snapshot.readMemory(stackStart, m_workspace.copyBuffer, stackSize);
            if (got > 0) {
                thread.stack.startOfMemoryRange = stackStart;
                thread.stack.memory.dataSize = static_cast<uint32_t>(got);
                thread.stack.memory.rva = append(m_workspace.copyBuffer, got);
                m_stackStarts[m_stackCount] = stackStart;
                m_stackSizes[m_stackCount] = static_cast<uint32_t>(got);
                m_stackRvas[m_stackCount] = thread.stack.memory.rva;
                ++m_stackCount;
            }
        }
        writeAt(static_cast<uint32_t>(listRva + 4 + i * sizeof(Thread)), &thread, sizeof(thread));
    }
    return listRva;
}

// Same list layout as the threads; when a build id is known, a record of kCodeViewElfSignature
// followed by the id bytes is appended, so a 20-byte id makes a 24-byte record.
uint32_t MinidumpWriter::writeModuleList(uint32_t &dataSize)
{
    const uint32_t count = static_cast<uint32_t>(m_snapshot.moduleCount());
    dataSize = static_cast<uint32_t>(4 + count * sizeof(Module));
    const uint32_t listRva = reserve(dataSize);
    writeAt(listRva, &count, sizeof(count));
    for (uint32_t i = 0; i < count; ++i) {
        const SnapshotModule &source = m_snapshot.module(i);
        Module module;
        std::memset(&module, 0, sizeof(module));
        module.baseOfImage = source.start;
        module.sizeOfImage = static_cast<uint32_t>(source.end - source.start);
        module.moduleNameRva = appendUtf16String(m_snapshot.mapsText() + source.pathOffset, source.pathLength);
        if (source.buildIdSize > 0) {
            uint8_t record[4 + sizeof(source.buildId)];
            std::memcpy(record, &kCodeViewElfSignature, 4);
            std::memcpy(record + 4, source.buildId, source.buildIdSize);
            module.cvRecord.dataSize = 4 + source.buildIdSize;
            module.cvRecord.rva = append(record, module.cvRecord.dataSize);
        }
        writeAt(static_cast<uint32_t>(listRva + 4 + i * sizeof(Module)), &module, sizeof(module));
    }
    return listRva;
}

// Each source that fails, cpuid, affinity or uname, leaves its fields zero.
uint32_t MinidumpWriter::writeSystemInfo(uint32_t &dataSize)
{
    SystemInfo info;
    std::memset(&info, 0, sizeof(info));
    info.processorArchitecture = kArchitectureAmd64;
    info.platformId = kPlatformLinux;
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx)) {
        info.vendorId[0] = ebx;
        info.vendorId[1] = edx;
        info.vendorId[2] = ecx;
    }
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) {
        info.versionInformation = eax;
        info.featureInformation = edx;
        // Extended family is added only for family 0xf and extended model is prefixed only for
        // families 6 and 0xf: eax 0x000906EA gives family 6, model 0xE, extended model 9, so level
        // 6 and revision 0x9E0A.
        const uint32_t family = (eax >> 8) & 0xf;
        const uint32_t model = (eax >> 4) & 0xf;
        info.processorLevel = static_cast<uint16_t>(family == 0xf ? family + ((eax >> 20) & 0xff) : family);
        const uint32_t fullModel = (family == 0x6 || family == 0xf) ? model | (((eax >> 16) & 0xf) << 4) : model;
        info.processorRevision = static_cast<uint16_t>((fullModel << 8) | (eax & 0xf));
    }
    cpu_set_t cpus;
    // Counts the processors this process may run on, capped at 255 for the byte field.
    if (sched_getaffinity(0, sizeof(cpus), &cpus) == 0) {
        const int processors = CPU_COUNT(&cpus);
        info.numberOfProcessors = static_cast<uint8_t>(processors > 255 ? 255 : processors);
    }
    struct utsname names;
    if (uname(&names) == 0) {
        const char *p = names.release;
        info.majorVersion = parseVersionPart(p);
        info.minorVersion = parseVersionPart(p);
        info.buildNumber = parseVersionPart(p);
        // The free-form version text: "<system> <release> <version> <machine>".
        char text[sizeof(names) + 8];
        size_t length = 0;
        for (const char *part : {names.sysname, names.release, names.version, names.machine}) {
            // Each part is copied while two bytes stay free, so its trailing space always fits;
            // passing length - 1 drops the last space.
            for (const char *c = part; *c && length + 2 < sizeof(text); ++c)
                text[length++] = *c;
            text[length++] = ' ';
        }
        info.csdVersionRva = appendUtf16String(text, length > 0 ? length - 1 : 0);
    }
    dataSize = sizeof(info);
    return append(&info, sizeof(info));
}

// Threads are written first because the exception stream needs the crash context offset and the
// memory list needs the recorded stacks.
bool MinidumpWriter::write()
{
    constexpr uint32_t kStreamCount = 6;
    const uint32_t headerRva = reserve(sizeof(Header));
    const uint32_t directoryRva = reserve(kStreamCount * sizeof(Directory));
    Directory directory[kStreamCount];
    std::memset(directory, 0, sizeof(directory));

    uint32_t crashContextRva = 0;
    directory[0].streamType = ThreadListStream;
    directory[0].location.rva = writeThreadList(directory[0].location.dataSize, crashContextRva);

    directory[1].streamType = ModuleListStream;
    directory[1].location.rva = writeModuleList(directory[1].location.dataSize);

    // The memory list repeats the thread stacks, so that readers looking there find them too.
    directory[2].streamType = MemoryListStream;
    // The descriptors point at stack bytes writeThreadList already appended, so nothing is copied
    // twice.
    directory[2].location.dataSize = static_cast<uint32_t>(4 + m_stackCount * sizeof(MemoryDescriptor));
    directory[2].location.rva = reserve(directory[2].location.dataSize);
    writeAt(directory[2].location.rva, &m_stackCount, sizeof(m_stackCount));
    for (uint32_t i = 0; i < m_stackCount; ++i) {
        MemoryDescriptor range;
        range.startOfMemoryRange = m_stackStarts[i];
        range.memory.dataSize = m_stackSizes[i];
        range.memory.rva = m_stackRvas[i];
        writeAt(static_cast<uint32_t>(directory[2].location.rva + 4 + i * sizeof(range)), &range, sizeof(range));
    }

    ExceptionStreamRecord exception;
    std::memset(&exception, 0, sizeof(exception));
    exception.threadId = static_cast<uint32_t>(m_crash.tid);
    // The signal number and si_code are stored as the exception code and flags.
    exception.exception.exceptionCode = static_cast<uint32_t>(m_crash.signalInfo.si_signo);
    exception.exception.exceptionFlags = static_cast<uint32_t>(m_crash.signalInfo.si_code);
    if (isFaultSignal(m_crash.signalInfo.si_signo))
        exception.exception.exceptionAddress = reinterpret_cast<uint64_t>(m_crash.signalInfo.si_addr);
    exception.threadContext.dataSize = sizeof(ContextAmd64);
    // Reuses the context written for thread 0 instead of appending another copy.
    exception.threadContext.rva = crashContextRva;
    directory[3].streamType = ExceptionStream;
    directory[3].location.dataSize = sizeof(exception);
    directory[3].location.rva = append(&exception, sizeof(exception));

    directory[4].streamType = SystemInfoStream;
    directory[4].location.rva = writeSystemInfo(directory[4].location.dataSize);

    directory[5].streamType = LinuxMapsStream;
    directory[5].location.dataSize = static_cast<uint32_t>(m_snapshot.mapsTextLength());
    directory[5].location.rva = append(m_snapshot.mapsText(), m_snapshot.mapsTextLength());

    writeAt(directoryRva, directory, sizeof(directory));
    Header header;
    std::memset(&header, 0, sizeof(header));
    header.signature = kSignature;
    header.version = kVersion;
    header.streamCount = kStreamCount;
    header.streamDirectoryRva = directoryRva;
    timespec now;
    // A failed clock read leaves the timestamp zero.
    if (clock_gettime(CLOCK_REALTIME, &now) == 0)
        header.timeDateStamp = static_cast<uint32_t>(now.tv_sec);
    // The header goes last: a dump cut short by a second fault never looks complete.
    writeAt(headerRva, &header, sizeof(header));
    return !m_failed;
}

}
