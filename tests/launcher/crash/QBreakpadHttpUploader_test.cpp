// The dump uploader against a real HTTP server on 127.0.0.1: what goes over the wire, which
// answers delete the dump and which keep it.
#include "crash/QBreakpadHttpUploader.h"

#include "ScriptedHttpServer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Collects every Qt message while recordMessage is installed; init clears it so order checks see
// only the current test.
QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

// The parts of a multipart/form-data body: each part's header block and its body.
QList<QPair<QByteArray, QByteArray>> formParts(const ScriptedHttpServer::Request &request)
{
    // Takes everything after "boundary=" and strips the surrounding quotes when present; for
    // example, boundary="xyz" yields xyz.
    const QByteArray contentType = request.header("Content-Type");
    const int boundaryAt = contentType.indexOf("boundary=");
    QByteArray boundary = contentType.mid(boundaryAt + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<QPair<QByteArray, QByteArray>> parts;
    const QByteArray delimiter = "--" + boundary;
    // Parts lie between "--boundary" delimiters; "--" straight after a delimiter marks the closing
    // one and ends the loop.
    int at = request.body.indexOf(delimiter);
    while (at >= 0) {
        const int start = at + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        // A part without a later delimiter is dropped rather than returned half-read.
        const int next = request.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        // start + 2 skips the CRLF after the delimiter line, and the length stops before the CRLF
        // that precedes the next delimiter.
        const QByteArray part = request.body.mid(start + 2, next - start - 2);
        const int split = part.indexOf("\r\n\r\n");
        const QByteArray headers = split > 0 ? part.left(split) : QByteArray();
        // A part with no header lines starts with the lone CRLF of its blank line, so split is -1
        // and that CRLF is cut; this is why the name and version parts compare with empty headers.
        const QByteArray body = split >= 0 ? part.mid(split + 4) : part.mid(2);
        parts.append({headers, body});
        // next + 2 points at the next delimiter, past the CRLF that preceded it.
        at = next + 2;
    }
    return parts;
}

}

class QBreakpadHttpUploader_test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void successfulUploadDeletesTheDump();
    void answerDecidesWhetherTheDumpStays_data();
    void answerDecidesWhetherTheDumpStays();
    void fileNameCannotBreakTheForm_data();
    void fileNameCannotBreakTheForm();
    void missingDumpSendsNothing();

private:
    // The default content starts with MDMP and then includes bytes outside ASCII.
    QString writeDump(const QString &name, const QByteArray &content = QByteArray("MDMP\x93\xa7 dump bytes"));

    QTemporaryDir m_folder;
    // Created fresh in init and deleted in cleanup, so each test function starts with an empty
    // request list.
    ScriptedHttpServer *m_server = nullptr;
};

void QBreakpadHttpUploader_test::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("launcher"));
    // These values return as the User-Agent "launcher/0.59" and as the bodies of the first two
    // form parts.
    QCoreApplication::setApplicationVersion(QStringLiteral("0.59"));
    QVERIFY(m_folder.isValid());
}

void QBreakpadHttpUploader_test::init()
{
    m_server = new ScriptedHttpServer(this);
    QVERIFY(m_server->listenHttp());
    g_log.clear();
    qInstallMessageHandler(recordMessage);
}

void QBreakpadHttpUploader_test::cleanup()
{
    qInstallMessageHandler(nullptr);
    delete m_server;
    m_server = nullptr;
}

QString QBreakpadHttpUploader_test::writeDump(const QString &name, const QByteArray &content)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return file.fileName();
}

void QBreakpadHttpUploader_test::successfulUploadDeletesTheDump()
{
    // 100004 bytes, compared byte for byte with the third form part below.
    const QByteArray content = QByteArray("MDMP") + QByteArray(100000, 'x');
    const QString dump = writeDump(QStringLiteral("0f1e2d3c-aaaa-4bbb-8ccc-123456789abc.dmp"), content);
    m_server->setResponse(QStringLiteral("/crash/upload"),
                          ScriptedHttpServer::jsonResponse(200, R"({"crash_id":"1700000000-abcdef"})"));
    QBreakpadHttpUploader uploader(m_server->url(QStringLiteral("/crash/upload")));
    QSignalSpy finished(&uploader, &QBreakpadHttpUploader::finished);
    uploader.uploadDump(dump);
    QVERIFY(finished.wait(10000));
    // finished carries the server's answer text as its first argument.
    QCOMPARE(finished.first().first().toString(), QStringLiteral(R"({"crash_id":"1700000000-abcdef"})"));
    QVERIFY(!QFile::exists(dump));

    QCOMPARE(m_server->requests().size(), 1);
    const ScriptedHttpServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.header("User-Agent"), QByteArray("launcher/0.59"));
    const auto parts = formParts(request);
    // The parts arrive in a fixed order: application name, version, then the dump file.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0).first, QByteArray());
    QCOMPARE(parts.at(0).second, QByteArray("launcher"));
    QCOMPARE(parts.at(1).first, QByteArray());
    QCOMPARE(parts.at(1).second, QByteArray("0.59"));
    QVERIFY(parts.at(2).first.contains(
        R"(form-data; name="upload_file_minidump"; filename="0f1e2d3c-aaaa-4bbb-8ccc-123456789abc.dmp")"));
    QVERIFY(parts.at(2).first.contains("application/octet-stream"));
    QCOMPARE(parts.at(2).second, content);

    // Progress first, then the outcome, in this order.
    const int finishedAt = g_log.indexOf(QStringLiteral("Upload finished"));
    QVERIFY(finishedAt > 0);
    QVERIFY(g_log.first().startsWith(QLatin1String("upload progress: ")));
    QVERIFY(g_log.at(finishedAt + 1).startsWith(QLatin1String("Answer: ")));
    QVERIFY(g_log.at(finishedAt + 2).startsWith(QLatin1String("Upload to ")));
    QVERIFY(g_log.at(finishedAt + 2).endsWith(QLatin1String(" success!")));
}

void QBreakpadHttpUploader_test::answerDecidesWhetherTheDumpStays_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expectedAnswer");

    QTest::newRow("server error") << 500 << QByteArray("storage is full") << "storage is full";
    QTest::newRow("refused") << 400 << QByteArray("bad form") << "bad form";
    // An answer past the cap is cut off and counts as a failure.
    QTest::newRow("endless answer") << 200 << QByteArray(QBreakpadHttpUploader::kMaxAnswerSize + 5000, 'a')
                                    << QString(QBreakpadHttpUploader::kMaxAnswerSize, QLatin1Char('a'));
}

void QBreakpadHttpUploader_test::answerDecidesWhetherTheDumpStays()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expectedAnswer);
    const QString dump = writeDump(QStringLiteral("kept.dmp"));
    m_server->setResponse(QStringLiteral("/crash/upload"), {status, {}, body});
    QBreakpadHttpUploader uploader(m_server->url(QStringLiteral("/crash/upload")));
    QSignalSpy finished(&uploader, &QBreakpadHttpUploader::finished);
    uploader.uploadDump(dump);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toString(), expectedAnswer);
    // Each failing answer must leave the dump in place; the test deletes it itself because every
    // row reuses the name kept.dmp.
    QVERIFY(QFile::exists(dump));
    QVERIFY(std::any_of(g_log.cbegin(), g_log.cend(),
                        [](const QString &line) { return line.startsWith(QLatin1String("Upload error: ")); }));
    QFile::remove(dump);
}

void QBreakpadHttpUploader_test::fileNameCannotBreakTheForm_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("parameter");

    QTest::newRow("spaces") << "my dump.dmp" << QByteArray(R"(filename="my dump.dmp")");
    // A quote and CR LF are percent-encoded in the filename parameter, while spaces pass
    // unchanged.
    QTest::newRow("quote") << "a\"b.dmp" << QByteArray(R"(filename="a%22b.dmp")");
    QTest::newRow("line break") << "a\r\nX-Injected: 1.dmp" << QByteArray(R"(filename="a%0D%0AX-Injected: 1.dmp")");
}

void QBreakpadHttpUploader_test::fileNameCannotBreakTheForm()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, parameter);
    const QString dump = writeDump(fileName);
    QVERIFY(!dump.isEmpty());
    m_server->setResponse(QStringLiteral("/crash/upload"), ScriptedHttpServer::jsonResponse(200, "{}"));
    QBreakpadHttpUploader uploader(m_server->url(QStringLiteral("/crash/upload")));
    QSignalSpy finished(&uploader, &QBreakpadHttpUploader::finished);
    uploader.uploadDump(dump);
    QVERIFY(finished.wait(10000));
    const auto parts = formParts(m_server->requests().first());
    QCOMPARE(parts.size(), 3);
    QVERIFY2(parts.at(2).first.contains(parameter), parts.at(2).first.constData());
    // The line break must not start a header line of its own inside the part.
    QVERIFY(!parts.at(2).first.contains("\r\nX-Injected"));
}

void QBreakpadHttpUploader_test::missingDumpSendsNothing()
{
    QBreakpadHttpUploader uploader(m_server->url(QStringLiteral("/crash/upload")));
    QSignalSpy finished(&uploader, &QBreakpadHttpUploader::finished);
    uploader.uploadDump(m_folder.filePath(QStringLiteral("missing.dmp")));
    // A missing file sends no request and emits no finished within 500 ms.
    QVERIFY(!finished.wait(500));
    QVERIFY(m_server->requests().isEmpty());
}

QTEST_GUILESS_MAIN(QBreakpadHttpUploader_test)
#include "QBreakpadHttpUploader_test.moc"
