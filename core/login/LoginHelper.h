#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantList>

class QNetworkReply;

namespace Quillon {

// (name, address) pairs; as the social providers list, in the login service's own order.
using PairsList = QList<QPair<QString, QString>>;

// Logs a player in to the account service, for the login window: with login and password
// (a one-time login address whose redirect carries the session token), or through a social
// network whose result comes back as an orv: address in the token hand-off file.
class ORVCORE_EXPORT LoginHelper : public QObject
{
    Q_OBJECT
public:
    explicit LoginHelper(QObject *parent = nullptr);
    ~LoginHelper() override;

    // Asks for the social providers; false when the cached list was kept (no signal then).
    Q_INVOKABLE bool loadSocialProviders(bool forceLoad);
    Q_INVOKABLE bool loadSocialProviders();
    Q_INVOKABLE void startLoginWithLoginPass(const QString &login, const QString &pass, bool remember);
    Q_INVOKABLE QString token() const;
    Q_INVOKABLE QString login() const;
    // The providers for QML: one map per provider with "title" and "link".
    Q_INVOKABLE QVariantList getVariantSocProviders() const;
    // Arms the watcher on the token hand-off file; its next change completes a social login.
    // False (and logged) when the file cannot be had safely: social sign-in is then unavailable.
    Q_INVOKABLE bool startFileWatcher();
    // Disarms the watcher: the player gave up waiting for the browser.
    Q_INVOKABLE void stopFileWatcher();

    // The kind of the last failed password login ("credentials", "server", "answer", "network",
    // "timeout", "certificate" or "unknown"), for the interface's own message; empty before one.
    Q_INVOKABLE QString failureKind() const;

    PairsList socProviders() const;

    // How long one request may take in all before it is given up (20 s unless changed).
    void setTimeLimit(int milliseconds);

signals:
    void socialProvidersLoaded(bool success, Quillon::PairsList list);
    // On success error is a null string; on failure it is the text to show.
    void loginWithLoginPassFinished(bool success, QString error);
    void loginWithSocialProviderFinished(bool success);

private:
    void onGetLoginUrlLoaded(const QString &url);
    void failPasswordLogin(const QString &kind, const QString &error);
    void failPasswordLogin(const QNetworkReply *reply);
    PairsList processSocialProviders(const QByteArray &data) const;
    void onTokenFileChanged(const QString &path);
    void onTokenFolderChanged(const QString &folder);

    PairsList _socProviders;
    QNetworkAccessManager _networkManager;
    QString _token;
    QString _login;
    QFileSystemWatcher _fileWatcher;
    QString _watchedPath;
    int _timeLimitMs;
    QString _failureKind;
};

}
