/*
 * Tests the WonderLoader singleton against a scripted fake downloader library. initTestCase loads
 * the library off the GUI thread. Each test then resets the fake's call log, starts a job with
 * sendUpdate() and has the fake send reports from its own callback thread. The checks cover which
 * library calls were made, with which token and folder, and that reports reach the GUI thread with
 * their values and order intact. ReportWitness records, for each report, whether the fake's job
 * was still running and which thread delivered the signal.
 */
#include "FakeDownloader.h"
#include "GameTestLog.h"

#include "game/WonderLoader.h"
#include "services/Settings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>


// Remembers, for each report, whether the job was still running and which thread heard it.
class ReportWitness : public QObject
{
public:
    // Each lambda has the witness as context and no explicit connection type, so a report emitted
    // on the library's thread is queued and recorded on the witness's thread.
    explicit ReportWitness(WonderLoader &loader)
    {
        connect(&loader, &WonderLoader::finished, this, [this] { note(); });
        connect(&loader, &WonderLoader::error, this, [this](const QString &) { note(); });
        connect(&loader, &WonderLoader::progress, this, [this](qlonglong, qlonglong, qlonglong) { note(); });
        connect(&loader, &WonderLoader::phaseChanged, this, [this](const QString &) { note(); });
    }

    // One entry per report in arrival order; jobRunning holds the fake's job state at the moment
    // the report was heard.
    QList<bool> jobRunning;
    QList<QThread *> threads;

private:
    void note()
    {
        jobRunning.append(fake_dl_job_running() != 0);
        threads.append(QThread::currentThread());
    }
};

class WonderLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startPassesTokenAndFolderThenRegistersCallbacks_data();
    void startPassesTokenAndFolderThenRegistersCallbacks();
    void reportsReachTheGuiThreadUnchanged();
    void finishedAndErrorStopTheJobBeforeTheSignal_data();
    void finishedAndErrorStopTheJobBeforeTheSignal();
    void nullTextsArriveEmpty();
    void mergedProgressNeverOvertakesAPhaseChange();
    void pauseResumeAndStopAreForwardedWithoutAJob();

private:
    QTemporaryDir _workFolder;
    QString _gameFolder;
};

void WonderLoaderTest::initTestCase()
{
    QVERIFY(_workFolder.isValid());
    QVERIFY(QDir::setCurrent(_workFolder.path()));
    // A folder name with a space and a non-ASCII letter shows whether the path reaches the library
    // unchanged.
    _gameFolder = _workFolder.filePath(QStringLiteral("Spiele/Orv Ö"));
    Quillon::Settings::instance().setToken(QStringLiteral("secret-token-42"));
    Quillon::Settings::instance().setGamePath(_gameFolder);

    // The log collects lines for this scope; initLibrary must log Init library and Ok! once each.
    GameTestLog log;
    QSignalSpy loaded(&WonderLoader::instance(), &WonderLoader::libraryLoaded);
    WonderLoader::instance().initLibrary();
    QCOMPARE(log.count(QStringLiteral("Init library")), 1);
    QCOMPARE(log.count(QStringLiteral("    Ok!")), 1);
    // The library loads (and is initialised) off this thread, once asked to.
    QVERIFY(fake_dl_calls()[0] == '\0');
    WonderLoader::instance().loadLibrary();
    // Allows up to ten seconds for the load on the other thread.
    QVERIFY(loaded.wait(10000));
    QVERIFY(QString::fromUtf8(fake_dl_calls()).startsWith(QStringLiteral("init")));
}

void WonderLoaderTest::init()
{
    // Each test starts from an empty call log, so the exact-log comparisons below see only their
    // own calls.
    fake_dl_reset();
}

void WonderLoaderTest::startPassesTokenAndFolderThenRegistersCallbacks_data()
{
    QTest::addColumn<bool>("repair");
    QTest::addColumn<QString>("startCall");
    QTest::newRow("update") << false << "start_update";
    QTest::newRow("repair") << true << "start_repair";
}

void WonderLoaderTest::startPassesTokenAndFolderThenRegistersCallbacks()
{
    QFETCH(bool, repair);
    QFETCH(QString, startCall);
    GameTestLog log;
    WonderLoader::instance().sendUpdate(repair);

    // The start call comes first, followed by the six callback registrations in exactly this
    // order, with nothing else in between.
    QCOMPARE(QString::fromUtf8(fake_dl_calls()),
             startCall + QStringLiteral(" set_finished_callback set_error_callback set_progress_callback"
                                        " set_phase_callback set_extra_callback set_connection_callback"));
    QCOMPARE(QString::fromUtf8(fake_dl_last_token()), QStringLiteral("secret-token-42"));
    QCOMPARE(QString::fromUtf8(fake_dl_last_folder()), _gameFolder);
    QVERIFY(log.lines().contains(QStringLiteral("Game path: \"%1\"").arg(_gameFolder)));
    QVERIFY(log.lines().contains(QStringLiteral("void WonderLoader::sendUpdate(bool)")));
    QVERIFY(log.lines().contains(QStringLiteral("void WonderLoader::initCallbacks()")));
    // The folder is logged, but the token must not appear in any log line.
    QVERIFY(!log.mentions(QStringLiteral("secret-token-42")));
}

void WonderLoaderTest::reportsReachTheGuiThreadUnchanged()
{
    WonderLoader &loader = WonderLoader::instance();
    // The witness is created after sendUpdate(), so it hears only the two reports below.
    loader.sendUpdate(false);
    ReportWitness witness(loader);
    QSignalSpy progress(&loader, &WonderLoader::progress);
    QSignalSpy phase(&loader, &WonderLoader::phaseChanged);

    // Five trillion needs more than 32 bits, so any narrowing on the way would change the compared
    // values; large / 3 is 1666666666666.
    const qlonglong large = 5'000'000'000'000LL;
    fake_dl_report_phase("Prüfe Dateien");
    QVERIFY(phase.wait());
    fake_dl_report_progress(large / 3, large, 12'345'678);
    QVERIFY(progress.wait());

    QCOMPARE(phase.at(0).at(0).toString(), QStringLiteral("Prüfe Dateien"));
    QCOMPARE(progress.at(0).at(0).toLongLong(), large / 3);
    QCOMPARE(progress.at(0).at(1).toLongLong(), large);
    QCOMPARE(progress.at(0).at(2).toLongLong(), 12'345'678LL);
    QVERIFY(fake_dl_callback_thread() != 0);
    // The fake recorded a callback thread of its own, yet both reports were delivered on this
    // thread.
    QCOMPARE(witness.threads, QList<QThread *>({QThread::currentThread(), QThread::currentThread()}));
}

void WonderLoaderTest::finishedAndErrorStopTheJobBeforeTheSignal_data()
{
    QTest::addColumn<bool>("failing");
    QTest::newRow("finished") << false;
    QTest::newRow("error") << true;
}

void WonderLoaderTest::finishedAndErrorStopTheJobBeforeTheSignal()
{
    QFETCH(bool, failing);
    WonderLoader &loader = WonderLoader::instance();
    loader.sendUpdate(false);
    QVERIFY(fake_dl_job_running());
    ReportWitness witness(loader);
    QSignalSpy finished(&loader, &WonderLoader::finished);
    QSignalSpy error(&loader, &WonderLoader::error);

    // The library's stop is held: a report that overtook it would reach the window while the
    // job still runs.
    fake_dl_hold_stop(1);
    if (failing)
        fake_dl_report_error("Keine Verbindung zum Server");
    else
        fake_dl_report_finished();
    // For 300 ms with the stop held, no finished or error may be heard.
    QTest::qWait(300);
    const int heardWhileStopping = finished.count() + error.count();
    fake_dl_hold_stop(0);
    QCOMPARE(heardWhileStopping, 0);
    QVERIFY((failing ? error : finished).wait());

    // Exactly one report is heard, and by then the job was no longer running.
    QCOMPARE(witness.jobRunning, QList<bool>({false}));
    QCOMPARE(witness.threads, QList<QThread *>({QThread::currentThread()}));
    // stop is the last library call.
    QVERIFY(QString::fromUtf8(fake_dl_calls()).endsWith(QStringLiteral(" stop")));
    if (failing)
        QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("Keine Verbindung zum Server"));
    QCOMPARE(finished.count() + error.count(), 1);
}

void WonderLoaderTest::nullTextsArriveEmpty()
{
    WonderLoader &loader = WonderLoader::instance();
    loader.sendUpdate(false);
    QSignalSpy phase(&loader, &WonderLoader::phaseChanged);
    QSignalSpy error(&loader, &WonderLoader::error);

    // Null texts arrive as empty strings rather than being dropped; waiting for the error also
    // covers the phase report queued before it.
    fake_dl_report_phase(nullptr);
    fake_dl_report_error(nullptr);
    QVERIFY(error.wait());

    QCOMPARE(phase.count(), 1);
    QVERIFY(phase.at(0).at(0).toString().isEmpty());
    QVERIFY(error.at(0).at(0).toString().isEmpty());
}

void WonderLoaderTest::pauseResumeAndStopAreForwardedWithoutAJob()
{
    GameTestLog log;
    WonderLoader &loader = WonderLoader::instance();
    loader.pause();
    loader.resume();
    // Without a running job, each call still reaches the library and logs only its function
    // signature.
    loader.stop();

    QCOMPARE(QString::fromUtf8(fake_dl_calls()), QStringLiteral("pause resume stop"));
    QCOMPARE(log.lines(), QStringList({QStringLiteral("void WonderLoader::pause()"),
                                       QStringLiteral("void WonderLoader::resume()"),
                                       QStringLiteral("void WonderLoader::stop()")}));
}

void WonderLoaderTest::mergedProgressNeverOvertakesAPhaseChange()
{
    WonderLoader &loader = WonderLoader::instance();
    loader.sendUpdate(false);
    QStringList order;
    const auto noteProgress = connect(&loader, &WonderLoader::progress, this,
                                      [&order](qlonglong done, qlonglong, qlonglong) { order << QString::number(done); });
    const auto notePhase = connect(&loader, &WonderLoader::phaseChanged, this,
                                   [&order](const QString &phase) { order << phase; });

    // All reports arrive while the GUI thread is busy, so the progress reports are merged.
    fake_dl_report_progress(10, 100, 1);
    fake_dl_report_progress(20, 100, 1);
    fake_dl_report_phase("Verifying");
    fake_dl_report_progress(5, 50, 1);
    fake_dl_report_progress(7, 50, 1);
    fake_dl_report_phase("Applying");
    fake_dl_report_finished();
    fake_dl_flush();
    // The spy is created before the event loop runs, so the queued finished report is still
    // caught.
    QSignalSpy finished(&loader, &WonderLoader::finished);
    QVERIFY(finished.wait());

    // Within each run of progress reports only the last survives, 20 and then 7, while each phase
    // change keeps its place between them; finished is not recorded in this list.
    QCOMPARE(order, (QStringList {"20", "Verifying", "7", "Applying"}));
    // Disconnected before order goes out of scope, since both lambdas capture it by reference.
    disconnect(noteProgress);
    disconnect(notePhase);
}

QTEST_GUILESS_MAIN(WonderLoaderTest)
#include "WonderLoader_test.moc"
