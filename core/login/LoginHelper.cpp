#include "login/LoginHelper.h"

#include "login/HandoffAddress.h"
#include "login/LoginAnswers.h"
#include "login/LoginLogging.h"
#include "platform/SecureFile.h"
#include "services/OrvCore.h"
#include "services/UrlsManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace Quillon {
namespace {

const QByteArray placeholderContent = QByteArrayLiteral("dummy");

void registerPairsListType()
{
    static const bool registered = [] {
        qRegisterMetaType<PairsList>("PairsList");
        qRegisterMetaType<PairsList>("Quillon::PairsList");
        return true;
    }();
    Q_UNUSED(registered)
}

}

LoginHelper::LoginHelper(QObject *parent)
    : QObject(parent)
{
    registerPairsListType();
}

LoginHelper::~LoginHelper() = default;

bool LoginHelper::loadSocialProviders()
{
    return loadSocialProviders(false);
}

bool LoginHelper::loadSocialProviders(bool forceLoad)
{
    qCInfo(lcLogin) << "Start loading social providers!";
    if (!forceLoad && !_socProviders.isEmpty())
        return false;

    QNetworkRequest request(QUrl(UrlsManager::instance().socialNetworksListUrl(), QUrl::TolerantMode));
    QNetworkReply *reply = _networkManager.get(request);
    // Every error handler leaves the reply to its finished handler, which always follows and
    // releases it: released here, the reply could be gone before finished is delivered.
    connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError) {
        qCInfo(lcLogin) << "Social providers loading failed.";
        emit socialProvidersLoaded(false, PairsList());
    });
    // Runs after a failure as well, on the empty body: the cache then becomes empty.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        _socProviders = processSocialProviders(reply->readAll());
        qCInfo(lcLogin) << "Social providers loading finished!";
        reply->deleteLater();
        emit socialProvidersLoaded(true, _socProviders);
    });
    return true;
}

void LoginHelper::startLoginWithLoginPass(const QString &login, const QString &pass, bool remember)
{
    qCInfo(lcLogin) << "Start auth with login-pass";
    const QUrl address(UrlsManager::instance().loginUrl(), QUrl::TolerantMode);

    QJsonObject credentials;
    credentials.insert(QStringLiteral("username"), login);
    credentials.insert(QStringLiteral("password"), pass);
    credentials.insert(QStringLiteral("remember_me"), remember);
    qCInfo(lcLogin) << "    Login:" << login;
    qCInfo(lcLogin) << "    RememberMe:" << remember;

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    qCInfo(lcLogin) << "Start loading login_url";
    QNetworkReply *reply = _networkManager.post(request, QJsonDocument(credentials).toJson());

    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError) {
        if (reply->error() == QNetworkReply::NoError)
            return;
        qCInfo(lcLogin) << "Loading login_url failed:" << loggableError(reply->errorString(), reply->url());
        emit loginWithLoginPassFinished(false, reply->errorString());
    });
    // Also runs after an error: a refused login still carries the service's description.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (answer.contains(QStringLiteral("login_url"))) {
            const QString loginUrl = answer.value(QStringLiteral("login_url")).toString();
            qCInfo(lcLogin) << "Loading login_url finished:" << loggableOrigin(QUrl(loginUrl, QUrl::TolerantMode));
            onGetLoginUrlLoaded(loginUrl);
        }
        if (answer.contains(QStringLiteral("error"))) {
            const QString description =
                answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
            qCInfo(lcLogin) << "Loading login_url failed:" << description;
            emit loginWithLoginPassFinished(false, description);
        }
        reply->deleteLater();
    });
}

void LoginHelper::onGetLoginUrlLoaded(const QString &url)
{
    qCInfo(lcLogin) << "Start processing login_url and loading token.";
    // Redirects are not followed: the token is read from the redirect answer itself.
    QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = _networkManager.get(request);

    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const QString location = QString::fromUtf8(reply->rawHeader(QByteArrayLiteral("Location")));
        QString token;
        if (!LoginAnswers::tokenFromLocation(location, token)) {
            qCInfo(lcLogin) << "Loading token failed.";
            emit loginWithLoginPassFinished(false, QStringLiteral("Server error."));
        } else {
            _token = token;
            qCDebug(lcLogin) << "Login with login-pass success:";
            emit loginWithLoginPassFinished(true, QString());
        }
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError) {
        qCInfo(lcLogin) << "Loading token failed:" << loggableError(reply->errorString(), reply->url());
        emit loginWithLoginPassFinished(false, reply->errorString());
    });
}

QString LoginHelper::token() const
{
    return _token;
}

QString LoginHelper::login() const
{
    return _login;
}

PairsList LoginHelper::socProviders() const
{
    return _socProviders;
}

QVariantList LoginHelper::getVariantSocProviders() const
{
    QVariantList providers;
    for (const auto &provider : _socProviders) {
        QVariantMap entry;
        entry.insert(QStringLiteral("title"), provider.first);
        entry.insert(QStringLiteral("link"), provider.second);
        providers.append(entry);
    }
    return providers;
}

PairsList LoginHelper::processSocialProviders(const QByteArray &data) const
{
    return LoginAnswers::socialProviders(data);
}

void LoginHelper::startFileWatcher()
{
    const QString path = OrvCore::tokenFilePath();
    // The placeholder also clears whatever an earlier run left in the file. A symbolic link
    // planted at the path is refused rather than followed.
    if (!platform::writePrivateFileNoFollow(QFile::encodeName(path).toStdString(), placeholderContent.toStdString()))
        return;
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;

    // Armed only after the rewrite, so the placeholder itself does not count as a change.
    _fileWatcher.addPath(path);
    connect(&_fileWatcher, &QFileSystemWatcher::fileChanged, this, &LoginHelper::onTokenFileChanged,
            Qt::UniqueConnection);
}

void LoginHelper::onTokenFileChanged(const QString &path)
{
    const std::string encodedPath = QFile::encodeName(path).toStdString();
    const auto content = platform::readFileNoFollow(encodedPath);
    if (!content)
        return;
    // The writer truncates before it writes, so an empty file is a hand-off still on its way;
    // the placeholder is our own write, noticed late. The next change brings the address.
    if (content->empty() || *content == placeholderContent.toStdString())
        return;

    const HandoffAddress address = HandoffAddress::parse(QString::fromStdString(*content));
    _token = address.token;
    _login = address.email;
    disconnect(&_fileWatcher, nullptr, this, nullptr);
    _fileWatcher.removePath(path);
    // The address carries a session token: it does not stay on disk once read.
    platform::writePrivateFileNoFollow(encodedPath, placeholderContent.toStdString());

    emit loginWithSocialProviderFinished(!_token.isEmpty() && !_login.isEmpty());
}

}
