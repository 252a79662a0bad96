// The crash reporter with a real collection service on 127.0.0.1: which dumps it takes, what
// sending and discarding do to the dump, and its window in the player's language.
#include "CrashReport.h"
#include "CrashReporterApp.h"

#include "ScriptedHttpServer.h"
#include "StandinProcess.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Each test gets a fresh ScriptedHttpServer as the collection service and writes its dumps into
// one shared temporary folder laid out like the reporter's install folder.
class CrashReporter_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void takesOnlyMinidumpsOfItsOwnFolder_data();
    void takesOnlyMinidumpsOfItsOwnFolder();
    void sentDumpIsDeleted();
    void failedUploadKeepsTheDump();
    void withoutAnAddressNothingIsSent();
    void dontSendDeletesTheDump();
    void standinServiceTakesTheReport();
    void windowSpeaksThePlayersLanguage();

private:
    QString writeDump(const QString &relativePath, const QByteArray &content = minidumpBytes());
    void writeEndpoints(bool withCrashAddress);
    static QByteArray minidumpBytes();

    QTemporaryDir m_folder;
    ScriptedHttpServer *m_server = nullptr;
};

// 208 bytes: an 8-byte header beginning with "MDMP" and 200 zero bytes, long enough to pass the
// reporter's minidump check, where the 4-byte "too short" row fails it.
QByteArray CrashReporter_test::minidumpBytes()
{
    QByteArray bytes("MDMP\x93\xa7\x00\x00", 8);
    bytes.append(QByteArray(200, '\0'));
    return bytes;
}

void CrashReporter_test::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The reporter's folder as installed: the window, the style and the translations beside it.
    const QString source = qEnvironmentVariable("ORV_SOURCE_DIR");
    // Links rather than copies, so the window is loaded from the source tree and the compiled
    // translations from the build folder.
    QVERIFY(QFile::link(source + QStringLiteral("/runtime/qml"), m_folder.filePath(QStringLiteral("qml"))));
    QVERIFY(QFile::link(source + QStringLiteral("/runtime/UIStyle.json"), m_folder.filePath(QStringLiteral("UIStyle.json"))));
    QVERIFY(QFile::link(qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/translations"),
                        m_folder.filePath(QStringLiteral("translations"))));
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("crashes")));
    // The name and version are what the report sends as product and version;
    // standinServiceTakesTheReport expects "launcher" and "0.59".
    QCoreApplication::setApplicationName(QStringLiteral("launcher"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.59"));
}

void CrashReporter_test::init()
{
    m_server = new ScriptedHttpServer(this);
    QVERIFY(m_server->listenHttp());
    // Every test starts with an upload address pointing at its own server;
    // withoutAnAddressNothingIsSent rewrites the file without one.
    writeEndpoints(true);
}

void CrashReporter_test::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

void CrashReporter_test::writeEndpoints(bool withCrashAddress)
{
    // Project "7" is always written; only the upload address varies, and Truncate replaces
    // whatever an earlier test wrote.
    QJsonObject endpoints{{QStringLiteral("project_id"), QStringLiteral("7")}};
    if (withCrashAddress)
        endpoints.insert(QStringLiteral("crash_upload_url"), m_server->url(QStringLiteral("/crash/upload")).toString());
    QFile file(m_folder.filePath(QStringLiteral("api_constants.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(endpoints).toJson());
}

QString CrashReporter_test::writeDump(const QString &relativePath, const QByteArray &content)
{
    QFile file(m_folder.filePath(relativePath));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    // Returns an empty string when the file cannot be opened; otherwise ".../crashes/good.dmp",
    // for example, becomes ".../crashes/good".
    return file.fileName().chopped(4);  // the reporter is given the path without ".dmp"
}

void CrashReporter_test::takesOnlyMinidumpsOfItsOwnFolder_data()
{
    QTest::addColumn<QString>("dumpPath");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("refusal");

    // The rows are built here, before the test function runs, so their files already exist when
    // each report is made.
    const QString crashes = m_folder.filePath(QStringLiteral("crashes/"));
    QTest::newRow("a minidump in the crashes folder") << writeDump(QStringLiteral("crashes/good.dmp")) << "ready" << "";
    QTest::newRow("beside the launcher") << writeDump(QStringLiteral("beside.dmp")) << "refused" << "outside";
    QTest::newRow("out of the folder through ..")
        << crashes + QStringLiteral("../beside") << "refused" << "outside";
    // A link inside the crashes folder whose target lies outside it must be refused as "outside",
    // so the reporter judges the file the link leads to, not the name.
    QFile::link(m_folder.filePath(QStringLiteral("beside.dmp")), crashes + QStringLiteral("link.dmp"));
    QTest::newRow("a link to a file elsewhere") << crashes + QStringLiteral("link") << "refused" << "outside";
    // Long enough but without the minidump header, unlike "too short", which has the header and
    // nothing more.
    QTest::newRow("some other file")
        << writeDump(QStringLiteral("crashes/text.dmp"), QByteArray(300, 'x')) << "refused" << "notMinidump";
    QTest::newRow("too short") << writeDump(QStringLiteral("crashes/short.dmp"), "MDMP") << "refused" << "notMinidump";
    QTest::newRow("missing") << crashes + QStringLiteral("missing") << "refused" << "missing";
    // An empty path counts as outside rather than missing.
    QTest::newRow("no path at all") << QString() << "refused" << "outside";
}

void CrashReporter_test::takesOnlyMinidumpsOfItsOwnFolder()
{
    QFETCH(QString, dumpPath);
    QFETCH(QString, state);
    QFETCH(QString, refusal);
    CrashReport report(m_folder.path(), dumpPath);
    QCOMPARE(report.state(), state);
    QCOMPARE(report.refusal(), refusal);
    QCOMPARE(report.canSend(), state == QLatin1String("ready"));
    // Sending is tried on every row: a refused report must not reach the server, while the ready
    // row may; the short wait lets any request arrive before the check.
    report.send(QString());
    QTest::qWait(100);
    QVERIFY(m_server->requests().isEmpty() || state == QLatin1String("ready"));
}

void CrashReporter_test::sentDumpIsDeleted()
{
    const QString dump = writeDump(QStringLiteral("crashes/sent.dmp"));
    m_server->setResponse(QStringLiteral("/crash/upload"),
                          ScriptedHttpServer::jsonResponse(200, R"({"crash_id":"1700000000-abc"})"));
    // The crash_id in the service's reply becomes reportId.
    CrashReport report(m_folder.path(), dump);
    QCOMPARE(report.dumpSize(), qint64(minidumpBytes().size()));
    QSignalSpy stateChanged(&report, &CrashReport::stateChanged);
    report.send(QStringLiteral("  I clicked Play  "));
    // The state turns to "sending" at once, before any reply has come.
    QCOMPARE(report.state(), QStringLiteral("sending"));
    QTRY_COMPARE_WITH_TIMEOUT(report.state(), QStringLiteral("sent"), 10000);
    QCOMPARE(report.reportId(), QStringLiteral("1700000000-abc"));
    // Only a successful upload removes the file; the path plus ".dmp" is the file written above.
    QVERIFY(!QFile::exists(dump + QStringLiteral(".dmp")));
    QCOMPARE(m_server->requests().size(), 1);
    const QByteArray body = m_server->requests().first().body;
    QVERIFY(body.contains("name=\"comments\""));
    QVERIFY(body.contains("\r\n\r\nI clicked Play\r\n"));
    QVERIFY(body.contains(minidumpBytes()));
}

void CrashReporter_test::failedUploadKeepsTheDump()
{
    const QString dump = writeDump(QStringLiteral("crashes/kept.dmp"));
    // A 503 with a plain-text body ends in "failed" while the dump stays on disk.
    m_server->setResponse(QStringLiteral("/crash/upload"), {503, {}, "maintenance"});
    CrashReport report(m_folder.path(), dump);
    report.send(QString());
    QTRY_COMPARE_WITH_TIMEOUT(report.state(), QStringLiteral("failed"), 10000);
    QVERIFY(QFile::exists(dump + QStringLiteral(".dmp")));
    // An empty comment adds no comments part at all.
    QVERIFY(!m_server->requests().first().body.contains("name=\"comments\""));
}

void CrashReporter_test::withoutAnAddressNothingIsSent()
{
    writeEndpoints(false);
    const QString dump = writeDump(QStringLiteral("crashes/unsent.dmp"));
    CrashReport report(m_folder.path(), dump);
    // The dump itself is fine, so the state is still "ready"; only canSend tells that there is
    // nowhere to send it.
    QCOMPARE(report.state(), QStringLiteral("ready"));
    QVERIFY(!report.canSend());
    report.send(QString());
    QTest::qWait(100);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(QFile::exists(dump + QStringLiteral(".dmp")));
}

void CrashReporter_test::dontSendDeletesTheDump()
{
    const QString dump = writeDump(QStringLiteral("crashes/declined.dmp"));
    CrashReport report(m_folder.path(), dump);
    // Discarding needs no network: the state and the file both change before this returns.
    report.discard();
    QCOMPARE(report.state(), QStringLiteral("discarded"));
    QVERIFY(!QFile::exists(dump + QStringLiteral(".dmp")));
    QVERIFY(m_server->requests().isEmpty());
}

void CrashReporter_test::standinServiceTakesTheReport()
{
    if (StandinProcess::program().isEmpty())
        QSKIP("ORV_STANDIN does not name the stand-in services");
    StandinProcess standin;
    QVERIFY2(standin.start(), qPrintable(standin.errorString()));
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(m_folder.filePath(QStringLiteral("api_constants.json")));
    QVERIFY(QFile::copy(standin.apiConstantsPath(), m_folder.filePath(QStringLiteral("api_constants.json"))));
    const QString dump = writeDump(QStringLiteral("crashes/to-standin.dmp"));
    CrashReport report(m_folder.path(), dump);
    QVERIFY(report.canSend());
    report.send(QStringLiteral("Crashed while opening the settings"));
    QTRY_COMPARE_WITH_TIMEOUT(report.state(), QStringLiteral("sent"), 10000);
    QVERIFY(!report.reportId().isEmpty());
    QFile note(standin.dumpDir() + QLatin1Char('/') + report.reportId() + QStringLiteral(".json"));
    QVERIFY(note.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(note.readAll()).object();
    // Only the base name reaches the service, not the path inside the crashes folder.
    QCOMPARE(stored.value(QStringLiteral("file_name")).toString(), QStringLiteral("to-standin.dmp"));
    QCOMPARE(stored.value(QStringLiteral("product")).toString(), QStringLiteral("launcher"));
    QCOMPARE(stored.value(QStringLiteral("version")).toString(), QStringLiteral("0.59"));
    QCOMPARE(stored.value(QStringLiteral("comments")).toString(), QStringLiteral("Crashed while opening the settings"));
    // 208, the size of minidumpBytes.
    QCOMPARE(stored.value(QStringLiteral("size")).toInt(), minidumpBytes().size());
}

void CrashReporter_test::windowSpeaksThePlayersLanguage()
{
    const QString dump = writeDump(QStringLiteral("crashes/shown.dmp"));
    CrashReport report(m_folder.path(), dump);
    QQmlApplicationEngine engine;
    // Opened with "de", the window is expected to load the German translation from the
    // translations folder linked in initTestCase.
    QVERIFY(CrashReporterApp::openWindow(engine, report, m_folder.path(), QStringLiteral("de")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *headline = window->findChild<QQuickItem *>(QStringLiteral("headline"));
    QVERIFY(headline);
    // Items are found by objectName; a missing name fails on the QVERIFY before any text is read.
    QCOMPARE(headline->property("text").toString(), QStringLiteral("Der Launcher wurde unerwartet beendet"));
    auto *sendButton = window->findChild<QQuickItem *>(QStringLiteral("sendButton"));
    QVERIFY(sendButton);
    QCOMPARE(sendButton->property("text").toString(), QStringLiteral("Bericht senden"));
    QVERIFY(sendButton->isVisible());
}

QTEST_MAIN(CrashReporter_test)
#include "CrashReporter_test.moc"
