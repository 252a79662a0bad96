#include "platform/CrashCapture.h"

#include "UuidText.h"

#include "MinidumpWriter.h"
#include "ProcessSnapshot.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

// Uncaught C++ exceptions and pure virtual calls end in abort(), so SIGABRT covers them.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr size_t kSignalCount = sizeof(kCrashSignals) / sizeof(kCrashSignals[0]);
constexpr size_t kAlternateStackSize = 64 * 1024;
constexpr size_t kHelperStackSize = 256 * 1024;
// A dump helper that takes longer than this is stuck; it is ended so the crash can go on.
constexpr unsigned kHelperTimeLimitSeconds = 20;

// Everything the crash path needs, prepared at installation: the crash path allocates nothing.
struct CaptureState {
    int directoryFd = -1;
    char directory[4096] = {};
    CrashCapture::Callback callback = nullptr;
    void *context = nullptr;
    struct sigaction previous[kSignalCount];
    SnapshotWorkspace *workspace = nullptr;
    char *helperStack = nullptr;
    CrashRecord crash;
    char identifier[40] = {};
    char fileName[48] = {};
    int permissionPipe[2] = {-1, -1};
};

CaptureState g_state;
std::atomic<bool> g_installed{false};
std::atomic<pid_t> g_handlingThread{0};

pid_t currentThreadId()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

// A random (version 4) UUID in its usual lower-case text form.
void newIdentifier(char (&out)[40])
{
    unsigned char bytes[16] = {};
    if (syscall(SYS_getrandom, bytes, sizeof(bytes), GRND_NONBLOCK) != static_cast<long>(sizeof(bytes))) {
        timespec now = {};
        clock_gettime(CLOCK_REALTIME, &now);
        uint64_t seed = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 20)
                        ^ static_cast<uint64_t>(getpid());
        for (unsigned char &byte : bytes) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(seed >> 56);
        }
    }
    formatRandomUuid(bytes, out);
}

void setDefaultAction(int signal)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Runs in a process of its own, created at the crash: it stops the crashed process's threads
// through ptrace and writes the dump from outside, where the crashed process's locks and heap
// do not matter.
int dumpHelperMain(void *)
{
    // A fault in the helper ends the helper; the crashed process then goes on without a dump.
    for (int signal : kCrashSignals)
        setDefaultAction(signal);
    setDefaultAction(SIGALRM);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &alarmOnly, nullptr);
    alarm(kHelperTimeLimitSeconds);

    // The crashed process lets us trace it before it writes this byte.
    char permission = 0;
    while (read(g_state.permissionPipe[0], &permission, 1) < 0 && errno == EINTR) {
    }
    const int fd = openat(g_state.directoryFd, g_state.fileName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0)
        _exit(2);
    bool written = false;
    {
        ProcessSnapshot snapshot(g_state.crash.pid, g_state.crash.tid, *g_state.workspace);
        if (snapshot.suspendThreads() && snapshot.readMemoryMap())
            written = MinidumpWriter(fd, g_state.crash, snapshot, *g_state.workspace).write();
        snapshot.resumeThreads();
    }
    if (fsync(fd) != 0)
        written = false;
    close(fd);
    if (!written)
        unlinkat(g_state.directoryFd, g_state.fileName, 0);
    _exit(written ? 0 : 1);
}

bool writeDumpThroughHelper()
{
    if (pipe2(g_state.permissionPipe, O_CLOEXEC) != 0)
        return false;
    // No exit signal: the program's own child handling never sees the helper.
    const pid_t helper = clone(dumpHelperMain, g_state.helperStack + kHelperStackSize, 0, nullptr);
    bool written = false;
    if (helper > 0) {
        // Where the system lets only ancestors trace, this process names its helper.
        prctl(PR_SET_PTRACER, static_cast<unsigned long>(helper), 0, 0, 0);
        while (write(g_state.permissionPipe[1], "g", 1) < 0 && errno == EINTR) {
        }
        int status = 0;
        pid_t result;
        while ((result = waitpid(helper, &status, __WALL)) < 0 && errno == EINTR) {
        }
        written = result == helper && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    close(g_state.permissionPipe[0]);
    close(g_state.permissionPipe[1]);
    return written;
}

void captureCrash(siginfo_t *info, void *signalContext, pid_t self)
{
    CrashRecord &crash = g_state.crash;
    crash.pid = getpid();
    crash.tid = self;
    std::memcpy(&crash.signalInfo, info, sizeof(crash.signalInfo));
    const auto *context = static_cast<const ucontext_t *>(signalContext);
    std::memcpy(&crash.context, context, sizeof(crash.context));
    crash.hasFloatingPoint = context->uc_mcontext.fpregs != nullptr;
    if (crash.hasFloatingPoint)
        std::memcpy(&crash.floatingPoint, context->uc_mcontext.fpregs, sizeof(crash.floatingPoint));

    newIdentifier(g_state.identifier);
    size_t length = 0;
    for (const char *p = g_state.identifier; *p; ++p)
        g_state.fileName[length++] = *p;
    for (const char *p = ".dmp"; *p; ++p)
        g_state.fileName[length++] = *p;
    g_state.fileName[length] = '\0';

    const bool written = writeDumpThroughHelper();
    if (g_state.callback)
        g_state.callback(g_state.directory, g_state.identifier, g_state.context, written);
}

void restorePreviousActions()
{
    for (size_t i = 0; i < kSignalCount; ++i)
        sigaction(kCrashSignals[i], &g_state.previous[i], nullptr);
}

// Hands the signal to the handler that was there before us, in the end the system's own, so
// the process ends the way it would have without us.
void passSignalOn(int signal, const siginfo_t *info, pid_t self)
{
    restorePreviousActions();
    const bool faultRepeats = info->si_code > 0 && signal != SIGABRT && signal != SIGTRAP;
    if (!faultRepeats)
        syscall(SYS_tgkill, getpid(), self, signal);
}

void onCrashSignal(int signal, siginfo_t *info, void *signalContext)
{
    const int savedErrno = errno;
    const pid_t self = currentThreadId();
    pid_t expected = 0;
    if (!g_handlingThread.compare_exchange_strong(expected, self)) {
        if (expected != self) {
            // Another thread is writing the dump; this one waits until the process ends.
            for (;;) {
                timespec second = {1, 0};
                nanosleep(&second, nullptr);
            }
        }
        // A fault inside our own crash handling: the system takes it from here.
        passSignalOn(signal, info, self);
        errno = savedErrno;
        return;
    }
    captureCrash(info, signalContext, self);
    passSignalOn(signal, info, self);
    errno = savedErrno;
}

void *mapMemory(size_t size)
{
    void *memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

bool installAlternateStack()
{
    stack_t current;
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)
        && current.ss_size >= kAlternateStackSize)
        return true;
    void *memory = mapMemory(kAlternateStackSize);
    if (!memory)
        return false;
    stack_t stack;
    stack.ss_sp = memory;
    stack.ss_size = kAlternateStackSize;
    stack.ss_flags = 0;
    return sigaltstack(&stack, nullptr) == 0;
}

}

CrashCapture::CrashCapture(const std::string &directory, Callback callback, void *context)
{
    bool alreadyInstalled = false;
    if (!g_installed.compare_exchange_strong(alreadyInstalled, true)) {
        m_errorText = "the crash capture is already installed";
        return;
    }
    auto fail = [this](const char *why) {
        m_errorText = why;
        if (errno != 0) {
            m_errorText += ": ";
            m_errorText += std::strerror(errno);
        }
        g_installed = false;
    };
    errno = 0;
    if (directory.empty() || directory.size() >= sizeof(g_state.directory)) {
        fail("the dump folder's path is empty or too long");
        return;
    }
    g_state.directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_state.directoryFd < 0) {
        fail("the dump folder cannot be opened");
        return;
    }
    std::memcpy(g_state.directory, directory.c_str(), directory.size() + 1);
    g_state.callback = callback;
    g_state.context = context;
    g_state.workspace = static_cast<SnapshotWorkspace *>(mapMemory(sizeof(SnapshotWorkspace)));
    g_state.helperStack = static_cast<char *>(mapMemory(kHelperStackSize));
    if (!g_state.workspace || !g_state.helperStack) {
        fail("no memory for the crash capture");
        return;
    }
    // A stack overflow leaves no stack to handle the signal on: the handler gets a stack of its own.
    if (!installAlternateStack()) {
        fail("no alternate signal stack");
        return;
    }

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_sigaction = onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i) {
        if (sigaction(kCrashSignals[i], &action, &g_state.previous[i]) != 0) {
            fail("the signal handlers cannot be installed");
            return;
        }
    }
    m_installed = true;
}

CrashCapture::~CrashCapture() = default;

void CrashCapture::startDetached(const char *program, const char *const arguments[])
{
    // A bare clone, unlike fork(), runs no fork handlers, which may take locks the crash left held.
    const long child = syscall(SYS_clone, 0, nullptr, nullptr, nullptr, nullptr);
    if (child != 0)
        return;
    setsid();
    // The crashed process's output may be a pipe that closes with it; the program must not
    // die writing to it.
    const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nullFd >= 0) {
        dup2(nullFd, STDIN_FILENO);
        dup2(nullFd, STDOUT_FILENO);
        dup2(nullFd, STDERR_FILENO);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0) {
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    }
    execve(program, const_cast<char *const *>(arguments), environ);
    _exit(127);
}

void CrashCapture::writeDiagnostic(const char *text)
{
    size_t length = 0;
    while (text[length])
        ++length;
    // A full pipe on the error output must not hold the crash up.
    pollfd target = {STDERR_FILENO, POLLOUT, 0};
    if (poll(&target, 1, 200) != 1 || !(target.revents & POLLOUT))
        return;
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

}
