// Crashes a real program that links the launcher's crash handler, in every way the handler must
// survive, many times each: every run must end quickly with its own signal, leave exactly one
// complete minidump and start the crash reporter with the dump's path.
#include "VictimFolder.h"

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

namespace {

// The parts of a minidump this test looks at, read straight from the file.
struct DumpSummary {
    // Set only after the leading signature matched and the stream directory was walked; a missing
    // or foreign file leaves it false and every other field empty.
    bool valid = false;
    QList<quint32> threadIds;
    // Read from the exception stream and compared with the first listed thread, so the test
    // expects the crashing thread to come first in the dump.
    quint32 exceptionThreadId = 0;
    quint32 exceptionCode = 0;
    QStringList modules;
    bool hasSystemInfo = false;
    // Judged on the first thread record only: a non-zero 32-bit field 32 bytes into that record
    // counts as a stack.
    bool crashedThreadHasStack = false;
};

// Loads the whole file and walks its stream directory. The stream count is at offset 8 and the
// directory offset at 12. Each directory entry is 12 bytes, with the type at 0 and the data offset
// at 8. Stream types other than 3, 4, 6 and 7 are skipped.
DumpSummary readDump(const QString &path)
{
    DumpSummary summary;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return summary;
    const QByteArray data = file.readAll();
    // Any read that would run past the end yields 0, so a truncated file gives zero counts and
    // empty lists instead of reading out of bounds; for example, u32(data.size() - 2) is 0.
    auto u32 = [&data](qint64 at) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            return 0;
        return qFromLittleEndian<quint32>(data.constData() + at);
    };
    if (u32(0) != 0x504d444d)
        return summary;
    const quint32 streamCount = u32(8);
    const quint32 directory = u32(12);
    for (quint32 i = 0; i < streamCount; ++i) {
        const qint64 entry = directory + i * 12;
        const quint32 type = u32(entry);
        const quint32 rva = u32(entry + 8);
        if (type == 3) {
            // The record count at rva is re-read on every pass; thread t starts at rva + 4 + t *
            // 48, so the third thread is at rva + 100.
            for (quint32 t = 0; t < u32(rva); ++t) {
                const qint64 thread = rva + 4 + t * 48;
                summary.threadIds.append(u32(thread));
                if (t == 0)
                    summary.crashedThreadHasStack = u32(thread + 32) > 0;
            }
        } else if (type == 4) {
            for (quint32 m = 0; m < u32(rva); ++m) {
                // Module records are 108 bytes; the field 20 bytes in gives the name's offset,
                // where a byte length precedes UTF-16 text, so a length of 10 yields 5 characters.
                const quint32 nameRva = u32(rva + 4 + m * 108 + 20);
                const quint32 bytes = u32(nameRva);
                // A name whose stated length runs past the file is skipped rather than read.
                if (nameRva + 4 + qint64(bytes) <= data.size())
                    summary.modules.append(QString::fromUtf16(
                        reinterpret_cast<const char16_t *>(data.constData() + nameRva + 4), int(bytes / 2)));
            }
        } else if (type == 6) {
            // The thread id is the first field and the code is 8 bytes in; the test compares that
            // code with the signal number.
            summary.exceptionThreadId = u32(rva);
            summary.exceptionCode = u32(rva + 8);
        } else if (type == 7) {
            // True only when the low 16 bits of the stream's first field equal 9.
            summary.hasSystemInfo = (u32(rva) & 0xffff) == 9;
        }
    }
    summary.valid = true;
    return summary;
}

}

class CrashCapture_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyKindOfCrash_data();
    void everyKindOfCrash();

private:
    VictimFolder m_folder;
    // Default of 10 runs per crash kind; initTestCase replaces it only with a positive
    // ORV_CRASH_RUNS, so zero, negative or non-numeric values keep 10.
    int m_runs = 10;
};

void CrashCapture_test::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // This stored language reappears as "--language de" in the reporter arguments expected for
    // every run.
    m_folder.setStoredLanguage(QStringLiteral("de"));
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("ORV_CRASH_RUNS", &ok);
    if (ok && runs > 0)
        m_runs = runs;
}

void CrashCapture_test::everyKindOfCrash_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    // Rows that involve a second thread expect at least 2 threads in the dump.
    QTest::addColumn<int>("minimumThreads");

    QTest::newRow("null write") << "null-write" << SIGSEGV << 1;
    QTest::newRow("abort") << "abort" << SIGABRT << 1;
    QTest::newRow("uncaught exception") << "uncaught-exception" << SIGABRT << 1;
    QTest::newRow("pure virtual call") << "pure-virtual" << SIGABRT << 1;
    QTest::newRow("stack overflow") << "stack-overflow" << SIGSEGV << 1;
    QTest::newRow("bus error from a truncated mapping") << "bus-error" << SIGBUS << 1;
    QTest::newRow("division by zero") << "divide-by-zero" << SIGFPE << 1;
    QTest::newRow("crash in a worker thread") << "worker-thread" << SIGSEGV << 2;
    QTest::newRow("double free") << "double-free" << SIGABRT << 1;
    QTest::newRow("while another thread holds the heap lock") << "heap-locked" << SIGSEGV << 2;
}

void CrashCapture_test::everyKindOfCrash()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    QFETCH(int, minimumThreads);
    // A dump's file name without ".dmp" must be a lowercase version-4 UUID.
    static const QRegularExpression identifier(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

    for (int run = 0; run < m_runs; ++run) {
        const VictimFolder::Outcome outcome = m_folder.crash(kind, true);
        // Labels every failure message with the run number and crash kind.
        const QByteArray where = QStringLiteral("run %1 of %2").arg(run + 1).arg(kind).toUtf8();
        QVERIFY2(outcome.ended, where);
        QVERIFY2(outcome.signal == signal,
                 where + " ended with signal " + QByteArray::number(outcome.signal) + ", exit code "
                     + QByteArray::number(outcome.exitCode));
        QVERIFY2(outcome.dumps.size() == 1, where + " left " + outcome.dumps.join(QLatin1Char(' ')).toUtf8());
        const QString dumpName = outcome.dumps.first();
        QVERIFY2(dumpName.endsWith(QLatin1String(".dmp")), where);
        // Drops ".dmp"; the reporter is expected to receive the path without the extension.
        const QString dumpId = dumpName.chopped(4);
        QVERIFY2(identifier.match(dumpId).hasMatch(), where + " " + dumpId.toUtf8());
        const QStringList expectedArguments = {QStringLiteral("--language"), QStringLiteral("de"),
                                               QStringLiteral("--dump"),
                                               m_folder.crashesPath() + QLatin1Char('/') + dumpId};
        QVERIFY2(outcome.reporterArguments == expectedArguments,
                 where + " started the reporter with " + outcome.reporterArguments.join(QLatin1Char(' ')).toUtf8());

        const DumpSummary dump = readDump(m_folder.crashesPath() + QLatin1Char('/') + dumpName);
        // The file is removed before any check on its content, so a failing check here still
        // leaves it out of the crashes folder.
        QFile::remove(m_folder.crashesPath() + QLatin1Char('/') + dumpName);
        QVERIFY2(dump.valid, where);
        QVERIFY2(dump.threadIds.size() >= minimumThreads, where);
        // The size check above guarantees at least one thread before first() is taken.
        QCOMPARE(dump.exceptionThreadId, dump.threadIds.first());
        QCOMPARE(dump.exceptionCode, quint32(signal));
        QVERIFY2(dump.crashedThreadHasStack, where);
        QVERIFY2(dump.hasSystemInfo, where);
        // At least one module path must end in "/crash_victim", the crashed program itself.
        QVERIFY2(std::any_of(dump.modules.cbegin(), dump.modules.cend(),
                             [](const QString &name) { return name.endsWith(QLatin1String("/crash_victim")); }),
                 where);
    }
}

QTEST_GUILESS_MAIN(CrashCapture_test)
#include "CrashCapture_test.moc"
