/*
 * Runs the orv-standin helper for tests. start merges the default standin.json with zero ports,
 * folders in this object's work folder and the caller's overrides. It writes the result there,
 * launches with --config, and reads stdout until the ready line names the chosen ports. The URL
 * helpers build on those ports, addFault and clearFaults call the web port's control endpoint, and
 * stop also runs on destruction.
 */
#include "StandinProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>

namespace {

// Sends one request to the control endpoint and waits for its answer.
int controlRequest(const QByteArray &verb, const QUrl &url, const QByteArray &body)
{
    // A local event loop blocks the caller until the reply finishes. The status is 0 when no HTTP
    // status arrived.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = manager.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply is deleted before its manager goes out of scope at the end of the function.
    delete reply;
    return status;
}

} // namespace

StandinProcess::StandinProcess() = default;

StandinProcess::~StandinProcess()
{
    stop();
}

QString StandinProcess::program()
{
    // ORV_STANDIN wins when set; otherwise the build folder's standin is used.
    const QString given = qEnvironmentVariable("ORV_STANDIN");
    if (!given.isEmpty())
        return given;
    return qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/standin/orv-standin");
}

QString StandinProcess::defaultConfigPath()
{
    return qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/standin/standin.json");
}

bool StandinProcess::start(const QJsonObject &overrides, const QStringList &arguments)
{
    if (!_work.isValid()) {
        _error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile defaults(defaultConfigPath());
    if (!defaults.open(QIODevice::ReadOnly)) {
        _error = QStringLiteral("cannot read ") + defaults.fileName();
        return false;
    }
    QJsonObject config = QJsonDocument::fromJson(defaults.readAll()).object();
    // Port 0 lets the standin pick free ports, which it reports in its ready line.
    config.insert(QStringLiteral("login_port"), 0);
    config.insert(QStringLiteral("web_port"), 0);
    config.insert(QStringLiteral("steam_port"), 0);
    config.insert(QStringLiteral("dump_dir"), dumpDir());
    config.insert(QStringLiteral("content_root"), contentRoot());
    config.insert(QStringLiteral("api_constants_file"), apiConstantsPath());
    QDir().mkpath(contentRoot());
    // Overrides go in last, so they can replace the ports and folders set above.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        config.insert(it.key(), it.value());
    const QString configPath = _work.filePath(QStringLiteral("standin.json"));
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0) {
        _error = QStringLiteral("cannot write ") + configPath;
        return false;
    }
    file.close();

    _process.setProgram(program());
    // --config and its file always come first, followed by the caller's arguments.
    _process.setArguments(QStringList{QStringLiteral("--config"), configPath} + arguments);
    // Separate channels keep stdout clean for line-by-line reading, while stderr is saved for the
    // error message.
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    _process.start();
    if (!_process.waitForStarted(5000)) {
        _error = QStringLiteral("cannot start ") + program() + QStringLiteral(": ") + _process.errorString();
        return false;
    }
    // Matches, for example, "orv-standin ready login=41234 web=41235 steam=41236".
    static const QRegularExpression ready(QStringLiteral("^orv-standin ready login=(\\d+) web=(\\d+) steam=(\\d+)$"));
    QElapsedTimer timer;
    timer.start();
    // Waits up to 15 s in 500 ms steps, skipping lines that do not match and stopping early if the
    // process exits.
    while (timer.elapsed() < 15000) {
        if (!_process.canReadLine() && !_process.waitForReadyRead(500)) {
            if (_process.state() != QProcess::Running)
                break;
            continue;
        }
        const QString line = QString::fromUtf8(_process.readLine()).trimmed();
        const QRegularExpressionMatch match = ready.match(line);
        if (match.hasMatch()) {
            _loginPort = match.captured(1).toInt();
            _webPort = match.captured(2).toInt();
            _steamPort = match.captured(3).toInt();
            return true;
        }
    }
    _error = QStringLiteral("orv-standin did not become ready: ") + QString::fromUtf8(_process.readAllStandardError());
    stop();
    return false;
}

// Returns the exit code after a normal exit, including when the process had already stopped, and
// -1 after a crash or forced kill.
int StandinProcess::stop()
{
    if (_process.state() == QProcess::NotRunning)
        return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
    // Asks politely first and kills only if the process is still running after 10 s.
    _process.terminate();
    if (!_process.waitForFinished(10000)) {
        _process.kill();
        _process.waitForFinished(2000);
        return -1;
    }
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

QUrl StandinProcess::loginUrl(const QString &pathAndQuery) const
{
    // The login port speaks HTTPS; the web and steam ports speak plain HTTP.
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(_loginPort) + pathAndQuery);
}

QUrl StandinProcess::webUrl(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(_webPort) + pathAndQuery);
}

QUrl StandinProcess::steamUrl(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(_steamPort) + pathAndQuery);
}

QString StandinProcess::dumpDir() const
{
    return _work.filePath(QStringLiteral("dumps"));
}

QString StandinProcess::contentRoot() const
{
    return _work.filePath(QStringLiteral("content"));
}

// Adds the standin certificate to the default authorities, so clients using this configuration
// accept the login port's certificate.
QSslConfiguration StandinProcess::trustingSslConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QString certificate = qEnvironmentVariable("ORV_BINARY_DIR") + QStringLiteral("/certs/standin-cert.pem");
    QList<QSslCertificate> authorities = configuration.caCertificates();
    authorities += QSslCertificate::fromPath(certificate);
    configuration.setCaCertificates(authorities);
    return configuration;
}

bool StandinProcess::addFault(const QJsonObject &fault)
{
    // The endpoint must answer 201; any other status, including 0 for no answer, gives false.
    return controlRequest("POST", webUrl(QStringLiteral("/_control/faults")),
                          QJsonDocument(fault).toJson(QJsonDocument::Compact))
        == 201;
}

bool StandinProcess::clearFaults()
{
    // Only a 200 answer counts as cleared.
    return controlRequest("DELETE", webUrl(QStringLiteral("/_control/faults")), QByteArray()) == 200;
}

QString StandinProcess::apiConstantsPath() const
{
    // The file passed to the standin as api_constants_file, in the same work folder as the dumps
    // and content folders.
    return _work.filePath(QStringLiteral("api_constants.json"));
}
