// The crash handler's folder and its upload of the dumps left in it.
#include "crash/QBreakpadHandler.h"

#include "ScriptedHttpServer.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Collects each Qt message while recordMessage is installed, so the test can count the "Sending"
// lines.
QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

}

class QBreakpadHandler_test : public QObject
{
    Q_OBJECT
private slots:
    void sendDumpsUploadsEveryDumpOfTheFolder();
};

void QBreakpadHandler_test::sendDumpsUploadsEveryDumpOfTheFolder()
{
    // instance() must return the same object on each call, as the next line checks.
    QBreakpadHandler &handler = QBreakpadHandler::instance();
    QCOMPARE(&QBreakpadHandler::instance(), &handler);
    ScriptedHttpServer server;
    QVERIFY(server.listenHttp());
    server.setResponse(QStringLiteral("/crash/upload"), ScriptedHttpServer::jsonResponse(200, R"({"crash_id":"1"})"));
    handler.setUploadAddress(server.url(QStringLiteral("/crash/upload")));
    qInstallMessageHandler(recordMessage);

    // No folder adopted yet: nothing to send.
    handler.sendDumps();
    // Gives any request sent asynchronously 200 ms to arrive before the server is checked for
    // emptiness.
    QTest::qWait(200);
    QVERIFY(server.requests().isEmpty());

    QTemporaryDir folder;
    // A path with a ".." segment that dumpDirectory must return unchanged. The writes below open
    // files in folder/crashes, which nothing else in the test creates.
    const QString dumps = folder.filePath(QStringLiteral("a/../crashes"));
    handler.setDumpDirectory(dumps);
    QCOMPARE(handler.dumpDirectory(), dumps);  // absolute paths are taken as they are
    QVERIFY(handler.isCapturing());
    // notes.txt is not a dump: only the three ".dmp" files may be uploaded and deleted, and
    // notes.txt must stay.
    const QStringList names = {QStringLiteral("1.dmp"), QStringLiteral("2.dmp"), QStringLiteral("3.dmp"),
                               QStringLiteral("notes.txt")};
    for (const QString &name : names) {
        QFile file(folder.filePath(QStringLiteral("crashes/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("MDMP");
    }
    handler.sendDumps();
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder.filePath(QStringLiteral("crashes/3.dmp"))), 10000);
    qInstallMessageHandler(nullptr);
    // Exactly one log line per dump, in the form Sending "N.dmp" with a single digit.
    QCOMPARE(g_log.filter(QRegularExpression(QStringLiteral("^Sending \"\\d\\.dmp\"$"))).size(), 3);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("crashes/1.dmp"))));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("crashes/notes.txt"))));
}

QTEST_GUILESS_MAIN(QBreakpadHandler_test)
#include "QBreakpadHandler_test.moc"
