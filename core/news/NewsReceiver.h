#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QVariantList>

class QNetworkReply;

namespace Quillon {

// Fetches the paged news and the banner news for the windows. Both lists are kept in caches
// shared by every instance, so a window that asks again in the same language is handed the
// last list at once while a fresh copy is fetched.
class ORVCORE_EXPORT NewsReceiver : public QObject
{
    Q_OBJECT
public:
    explicit NewsReceiver(QObject *parent = nullptr);

    // Loads the first page, or with `next` the page the last answer announced. True when a
    // further page is known at the moment of the call.
    Q_INVOKABLE bool loadNewsList(bool next = false);
    Q_INVOKABLE void loadBannerNewsList();
    Q_INVOKABLE QString errorMessage();
    Q_INVOKABLE void cleanCachedData();

    // Every answer is read up to this size and waited for this long at most.
    static const qint64 maxAnswerBytes;
    static const int answerTimeoutMs;

signals:
    void newsListLoaded(bool success, QVariantList newsList);
    void bannerNewsListLoaded(bool success, QVariantList bannerList);

private:
    enum class List { News, BannerNews };

    void send(const QUrl &address, List list);
    void onFinished(QNetworkReply *reply, List list, const QByteArray &body);
    void onFailed(QNetworkReply *reply, List list, const QByteArray &body);
    void parseNewsList(const QByteArray &body, QVariantList &list);
    void parseBannerNewsList(const QByteArray &body, QVariantList &list);
    QString parseErrorMessage(const QByteArray &body);
    void sortListByDate(QVariantList &list);

    QNetworkAccessManager _networkManager;
    QString _nextUrl;
    QString _errorMessage;

    static QVariantList _cachedNewsList;
    static QVariantList _cachedBannerNewsList;
    static QString _newsLocale;
    static QString _bannersLocale;
    // The newest load of each list, across all instances: only its answer fills the cache.
    static quint64 _newsLoad;
    static quint64 _bannerNewsLoad;
    static bool _newsLoadPending;
};

}
