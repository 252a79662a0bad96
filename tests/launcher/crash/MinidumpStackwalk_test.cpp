// Our dumps read by an independent reader: minidump_stackwalk of the npm package "minidump"
// (installed into the build folder by scripts/setup.sh). With the victim's symbols, made by the
// package's dump_syms, it must list the modules, find the crashing thread and name the function
// that crashed.
#include "VictimFolder.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// Crashes the victim once per row, reads the dump with an external minidump_stackwalk using
// symbols written in initTestCase, and checks the reason, modules, threads and top function.
class MinidumpStackwalk_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readsOurDumps_data();
    void readsOurDumps();

private:
    // Only meaningful after initTestCase has set m_toolFolder.
    QString tool(const QString &name) const;
    // Waits up to 60 s and kills the program on timeout. Only stdout is returned, with stderr kept
    // apart so it cannot mix into parsed output; the exit code is not checked.
    static QByteArray run(const QString &program, const QStringList &arguments);

    VictimFolder m_folder;
    QString m_toolFolder;
    QString m_symbolFolder;
};

QString MinidumpStackwalk_test::tool(const QString &name) const
{
    return m_toolFolder + QLatin1Char('/') + name;
}

QByteArray MinidumpStackwalk_test::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        process.kill();
    return process.readAllStandardOutput();
}

void MinidumpStackwalk_test::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // With ORV_BINARY_DIR unset this becomes a path under "/tools", and the executable check below
    // then skips the whole test.
    m_toolFolder = qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/tools/minidump/node_modules/minidump/bin/linux-x64");
    if (!QFileInfo(tool(QStringLiteral("minidump_stackwalk"))).isExecutable())
        QSKIP("The minidump reader is not installed: scripts/setup.sh installs it (orv_install_minidump_tools)");

    // Symbols go where the reader looks for them: <folder>/<module>/<id>/<module>.sym
    const QByteArray symbols = run(tool(QStringLiteral("dump_syms")), {m_folder.path(QStringLiteral("crash_victim"))});
    // The first line of dump_syms output must have five space-separated fields starting with
    // MODULE; the field at index 3 names the id folder.
    const QList<QByteArray> moduleLine = symbols.left(symbols.indexOf('\n')).split(' ');
    QCOMPARE(moduleLine.size(), 5);
    QCOMPARE(moduleLine.at(0), QByteArray("MODULE"));
    m_symbolFolder = m_folder.path(QStringLiteral("symbols"));
    const QString idFolder = m_symbolFolder + QStringLiteral("/crash_victim/") + QString::fromLatin1(moduleLine.at(3));
    QVERIFY(QDir().mkpath(idFolder));
    QFile symbolFile(idFolder + QStringLiteral("/crash_victim.sym"));
    QVERIFY(symbolFile.open(QIODevice::WriteOnly));
    // The file closes when initTestCase returns, so the symbols are complete before any row runs
    // the reader.
    symbolFile.write(symbols);
}

void MinidumpStackwalk_test::readsOurDumps_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("minimumThreads");

    // The reason is matched as a prefix of the Crash line's reason field, and the function as a
    // substring of the crashed thread's frame 0.
    QTest::newRow("null write") << "null-write" << "SIGSEGV" << "writeThroughNull" << 1;
    QTest::newRow("worker thread") << "worker-thread" << "SIGSEGV" << "writeThroughNull" << 2;
    QTest::newRow("division by zero") << "divide-by-zero" << "SIGFPE" << "divideByZero" << 1;
    QTest::newRow("bus error") << "bus-error" << "SIGBUS" << "busErrorFromTruncatedFile" << 1;
    QTest::newRow("stack overflow") << "stack-overflow" << "SIGSEGV" << "recurseForever" << 1;
}

void MinidumpStackwalk_test::readsOurDumps()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, function);
    QFETCH(int, minimumThreads);

    const VictimFolder::Outcome outcome = m_folder.crash(kind, true);
    QCOMPARE(outcome.dumps.size(), 1);
    const QString dumpPath = m_folder.crashesPath() + QLatin1Char('/') + outcome.dumps.first();
    // "-m" selects the pipe-separated output parsed below, and the symbol folder is the last
    // argument.
    const QByteArray report =
        run(tool(QStringLiteral("minidump_stackwalk")), {QStringLiteral("-m"), dumpPath, m_symbolFolder});
    QFile::remove(dumpPath);

    // The machine-readable report: "Crash|<reason>|<address>|<thread>", "Module|<name>|...",
    // and one "<thread>|<frame>|<module>|<function>|..." line per frame.
    QString crashedThread;
    QStringList modules;
    QSet<QString> threads;
    QString topFunction;
    for (const QString &line : QString::fromUtf8(report).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('|'));
        // Frames can only match after the Crash line sets crashedThread; before that it is empty,
        // while frame lines always have a non-empty first field.
        if (fields.first() == QLatin1String("Crash") && fields.size() >= 4) {
            QVERIFY2(fields.at(1).startsWith(reason), qPrintable(line));
            crashedThread = fields.at(3);
        } else if (fields.first() == QLatin1String("Module") && fields.size() > 2) {
            modules.append(fields.at(1));
        } else if (fields.size() > 4 && !fields.first().isEmpty() && fields.first().at(0).isDigit()) {
            threads.insert(fields.at(0));
            if (fields.at(0) == crashedThread && fields.at(1) == QLatin1String("0"))
                topFunction = fields.at(3);
        }
    }
    // On failure, up to the first 2000 bytes of the report are shown.
    QVERIFY2(!crashedThread.isEmpty(), report.left(2000).constData());
    QVERIFY(modules.contains(QStringLiteral("crash_victim")));
    QVERIFY(std::any_of(modules.cbegin(), modules.cend(),
                        [](const QString &name) { return name.startsWith(QLatin1String("libc.so")); }));
    QVERIFY(threads.size() >= minimumThreads);
    // A substring match: the top frame's function field only has to include the expected name.
    QVERIFY2(topFunction.contains(function), qPrintable(topFunction));
}

QTEST_GUILESS_MAIN(MinidumpStackwalk_test)
#include "MinidumpStackwalk_test.moc"
