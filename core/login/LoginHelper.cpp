#include "login/LoginHelper.h"

#include "login/HandoffAddress.h"
#include "login/LoginAnswer.h"
#include "login/LoginFailure.h"
#include "login/LoginLogging.h"
#include "login/ReplyLimits.h"
#include "platform/SecureFile.h"
#include "services/BuiltinCertificate.h"
#include "services/OrvCore.h"
#include "services/UrlsManager.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace Quillon {
namespace {

const QByteArray placeholderContent = QByteArrayLiteral("dummy");
const QString unreadableAnswer = QStringLiteral("Server error.");
// The login service answers with a few hundred bytes; the providers list is a short one.
constexpr qint64 maxLoginAnswerBytes = 64 * 1024;
constexpr qint64 maxProvidersAnswerBytes = 256 * 1024;
constexpr int defaultTimeLimitMs = 20000;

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
    , _timeLimitMs(defaultTimeLimitMs)
{
    registerPairsListType();
    BuiltinCertificate::trustOn(_networkManager);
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
    ReplyLimits::apply(reply, _timeLimitMs, maxProvidersAnswerBytes);
    // Every error handler leaves the reply to its finished handler, which always follows and
    // releases it: released here, the reply could be gone before finished is delivered.
    connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError) {
        qCInfo(lcLogin) << "Social providers loading failed.";
        emit socialProvidersLoaded(false, PairsList());
    });
    // Runs after a failure as well, on the empty body: the cache then becomes empty.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (ReplyLimits::tooLarge(reply) && reply->error() == QNetworkReply::NoError) {
            reply->deleteLater();
            qCInfo(lcLogin) << "Social providers loading failed.";
            emit socialProvidersLoaded(false, PairsList());
            return;
        }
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
    ReplyLimits::apply(reply, _timeLimitMs, maxLoginAnswerBytes);

    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError) {
        if (reply->error() == QNetworkReply::NoError)
            return;
        qCInfo(lcLogin) << "Loading login_url failed:" << loggableError(reply->errorString(), reply->url());
        failPasswordLogin(reply);
    });
    // Also runs after an error: a refused login still carries the service's description.
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        if (ReplyLimits::tooLarge(reply)) {
            if (reply->error() == QNetworkReply::NoError)
                failPasswordLogin(QStringLiteral("answer"), ReplyLimits::tooLargeText());
            return;
        }
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const bool understood = answer.contains(QStringLiteral("login_url")) || answer.contains(QStringLiteral("error"));
        if (answer.contains(QStringLiteral("login_url"))) {
            const QString loginUrl = answer.value(QStringLiteral("login_url")).toString();
            const QUrl loginAddress(loginUrl, QUrl::TolerantMode);
            qCInfo(lcLogin) << "Loading login_url finished:" << loggableOrigin(loginAddress);
            // The one-time address receives nothing secret, but its answer is believed: it
            // must come from the login service itself, over a checked connection.
            if (LoginAnswer::isTrustedLoginAddress(loginAddress, address, UrlsManager::instance().loginAddressHosts())) {
                onGetLoginUrlLoaded(loginUrl);
            } else {
                qCWarning(lcLogin) << "The login address is not an https address of the login service; it is not used.";
                failPasswordLogin(QStringLiteral("answer"), unreadableAnswer);
            }
        }
        if (answer.contains(QStringLiteral("error"))) {
            const QString description =
                answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
            qCInfo(lcLogin) << "Loading login_url failed:" << description;
            // The service's status says what kind of refusal it is; its words are the detail.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            failPasswordLogin(LoginFailure::kind(QNetworkReply::NoError, status, false), description);
        }
        // An answer that says nothing the launcher understands still ends the attempt; after a
        // network error the failure has already been reported.
        if (!understood && reply->error() == QNetworkReply::NoError) {
            qCInfo(lcLogin) << "Loading login_url failed: the answer holds neither login_url nor error.";
            failPasswordLogin(QStringLiteral("answer"), unreadableAnswer);
        }
    });
}

void LoginHelper::onGetLoginUrlLoaded(const QString &url)
{
    qCInfo(lcLogin) << "Start processing login_url and loading token.";
    // Redirects are not followed: the token is read from the redirect answer itself.
    QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = _networkManager.get(request);
    ReplyLimits::apply(reply, _timeLimitMs, maxLoginAnswerBytes);

    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // A network error has been reported already; nothing is taken from its answer.
        if (reply->error() != QNetworkReply::NoError)
            return;
        if (ReplyLimits::tooLarge(reply)) {
            failPasswordLogin(QStringLiteral("answer"), ReplyLimits::tooLargeText());
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString token = LoginAnswer::tokenFromRedirect(status, reply->rawHeader(QByteArrayLiteral("Location")));
        if (token.isEmpty()) {
            qCInfo(lcLogin) << "Loading token failed.";
            failPasswordLogin(QStringLiteral("answer"), unreadableAnswer);
            return;
        }
        _token = token;
        qCDebug(lcLogin) << "Login with login-pass success:";
        emit loginWithLoginPassFinished(true, QString());
    });
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError) {
        qCInfo(lcLogin) << "Loading token failed:" << loggableError(reply->errorString(), reply->url());
        failPasswordLogin(reply);
    });
}

void LoginHelper::failPasswordLogin(const QString &kind, const QString &error)
{
    _failureKind = kind;
    emit loginWithLoginPassFinished(false, error);
}

void LoginHelper::failPasswordLogin(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    failPasswordLogin(LoginFailure::kind(reply->error(), status, ReplyLimits::timedOut(reply)), reply->errorString());
}

QString LoginHelper::failureKind() const
{
    return _failureKind;
}

void LoginHelper::setTimeLimit(int milliseconds)
{
    _timeLimitMs = milliseconds;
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
    return LoginAnswer::socialProviders(data);
}

bool LoginHelper::startFileWatcher()
{
    const QString path = OrvCore::tokenFilePath();
    if (path.isEmpty()) {
        qCWarning(lcLogin) << "No private folder for the token hand-off file; social sign-in is unavailable.";
        return false;
    }
    // The placeholder also clears whatever an earlier run left in the file. The file is
    // replaced whole, never written through a symbolic link or into a file of another user.
    if (!platform::writePrivateFileNoFollow(QFile::encodeName(path).toStdString(), placeholderContent.toStdString())) {
        qCWarning(lcLogin) << "The token hand-off file" << path
                           << "cannot be written (a link or a file of another user is in its place);"
                           << "social sign-in is unavailable.";
        return false;
    }

    // Armed only after the rewrite, so the placeholder itself does not count as a change. The
    // writer replaces the file by renaming a new one over it, which only the folder sees.
    _watchedPath = path;
    _fileWatcher.addPath(path);
    _fileWatcher.addPath(QFileInfo(path).absolutePath());
    connect(&_fileWatcher, &QFileSystemWatcher::fileChanged, this, &LoginHelper::onTokenFileChanged,
            Qt::UniqueConnection);
    connect(&_fileWatcher, &QFileSystemWatcher::directoryChanged, this, &LoginHelper::onTokenFolderChanged,
            Qt::UniqueConnection);
    return true;
}

void LoginHelper::stopFileWatcher()
{
    disconnect(&_fileWatcher, nullptr, this, nullptr);
    const QStringList watched = _fileWatcher.files() + _fileWatcher.directories();
    if (!watched.isEmpty())
        _fileWatcher.removePaths(watched);
    _watchedPath.clear();
}

void LoginHelper::onTokenFolderChanged(const QString &)
{
    if (!_watchedPath.isEmpty())
        onTokenFileChanged(_watchedPath);
}

void LoginHelper::onTokenFileChanged(const QString &path)
{
    if (path != _watchedPath)
        return;
    const std::string encodedPath = QFile::encodeName(path).toStdString();
    const auto content = platform::readFileNoFollow(encodedPath);
    if (!content)
        return;
    // An empty file or the placeholder (our own write, noticed late) is no answer yet; the
    // next change brings the address.
    if (content->empty() || *content == placeholderContent.toStdString())
        return;

    const HandoffAddress address = HandoffAddress::fromUtf8(QByteArray::fromStdString(*content));
    _token = address.token;
    _login = address.email;
    stopFileWatcher();
    // The address carries a session token: it does not stay on disk once read.
    platform::writePrivateFileNoFollow(encodedPath, placeholderContent.toStdString());

    emit loginWithSocialProviderFinished(!_token.isEmpty() && !_login.isEmpty());
}

}
