#include "TestCrash.h"

#include <QByteArray>
#include <QDebug>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

struct TestCrashPureBase;
void callPureFunction(TestCrashPureBase *object);
// Outside the anonymous namespace and called through a pointer the compiler cannot see through,
// so that it can neither prove the object's type nor drop the call.
void (*volatile g_callPureFunction)(TestCrashPureBase *) = callPureFunction;

struct TestCrashPureBase {
    TestCrashPureBase() { g_callPureFunction(this); }
    virtual ~TestCrashPureBase() = default;
    virtual void pureFunction() = 0;
};

void callPureFunction(TestCrashPureBase *object)
{
    object->pureFunction();
}

struct TestCrashPureDerived : TestCrashPureBase {
    void pureFunction() override {}
};

namespace {

Q_NEVER_INLINE void writeThroughNull()
{
    volatile int *volatile nowhere = nullptr;
    *nowhere = 1;
}

Q_NEVER_INLINE int recurseForever(volatile int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth < 0)
        return 0;
    return recurseForever(depth + 1) + frame[0];
}

Q_NEVER_INLINE void busErrorFromTruncatedFile()
{
    char name[] = "/tmp/orv-test-crash-XXXXXX";
    const int fd = mkstemp(name);
    unlink(name);
    const long page = sysconf(_SC_PAGESIZE);
    if (fd < 0 || ftruncate(fd, page * 2) != 0)
        abort();
    auto *mapped = static_cast<volatile char *>(mmap(nullptr, static_cast<size_t>(page * 2), PROT_READ | PROT_WRITE,
                                                     MAP_SHARED, fd, 0));
    if (ftruncate(fd, 0) != 0)
        abort();
    mapped[page] = 1;
}

volatile int g_quotient = 0;

Q_NEVER_INLINE void divideByZero()
{
    volatile int zero = 0;
    volatile int value = 42;
    g_quotient = value / zero;
}

Q_NEVER_INLINE void doubleFree()
{
    void *volatile block = malloc(64);
    free(block);
    free(block);
}

// Another thread sits inside malloc with the heap locked while this one crashes: malloc_stats()
// writes to the error output with the arena locked, so an error output that is a full pipe
// keeps it there.
void crashWhileHeapIsLocked()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        abort();
    fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    char filler[4096] = {};
    while (write(pipeEnds[1], filler, sizeof(filler)) > 0) {
    }
    fcntl(pipeEnds[1], F_SETFL, 0);
    dup2(pipeEnds[1], STDERR_FILENO);
    static std::atomic<long> holder{0};
    std::thread([] {
        holder = syscall(SYS_gettid);
        malloc_stats();
    }).detach();
    // Crash only once the other thread is seen blocked in its write, the heap lock held.
    for (int attempt = 0; attempt < 400; ++attempt) {
        usleep(5 * 1000);
        char path[64];
        snprintf(path, sizeof(path), "/proc/self/task/%ld/syscall", holder.load());
        // Plain system calls: the heap, and so fopen(), is locked from here on.
        const int file = holder ? open(path, O_RDONLY) : -1;
        if (file < 0)
            continue;
        char line[32] = {};
        const bool writing = read(file, line, sizeof(line) - 1) > 6 && strncmp(line, "1 0x2 ", 6) == 0;
        close(file);
        if (writing)
            writeThroughNull();
    }
    _exit(5);  // the situation could not be set up: the test sees no crash
}

}

QStringList TestCrash::kinds()
{
    return {QStringLiteral("null-write"),   QStringLiteral("abort"),        QStringLiteral("uncaught-exception"),
            QStringLiteral("pure-virtual"), QStringLiteral("stack-overflow"), QStringLiteral("bus-error"),
            QStringLiteral("divide-by-zero"), QStringLiteral("worker-thread"), QStringLiteral("double-free"),
            QStringLiteral("heap-locked")};
}

void TestCrash::crash(const QString &kind)
{
    if (kind == QLatin1String("null-write"))
        writeThroughNull();
    else if (kind == QLatin1String("abort"))
        abort();
    else if (kind == QLatin1String("uncaught-exception"))
        throw std::runtime_error("deliberate test crash");
    else if (kind == QLatin1String("pure-virtual"))
        TestCrashPureDerived();
    else if (kind == QLatin1String("stack-overflow"))
        recurseForever(0);
    else if (kind == QLatin1String("bus-error"))
        busErrorFromTruncatedFile();
    else if (kind == QLatin1String("divide-by-zero"))
        divideByZero();
    else if (kind == QLatin1String("worker-thread"))
        std::thread(writeThroughNull).join();
    else if (kind == QLatin1String("double-free"))
        doubleFree();
    else if (kind == QLatin1String("heap-locked"))
        crashWhileHeapIsLocked();
    else
        qWarning() << "Unknown test crash:" << kind;
}

void TestCrash::crashIfRequested()
{
    const QByteArray kind = qgetenv("ORV_TEST_CRASH");
    if (!kind.isEmpty())
        crash(QString::fromLatin1(kind));
}
