/*
 * Loads the news and banner news lists and keeps them in class-wide caches. loadNewsList and
 * loadBannerNewsList first hand back a cached list for the current language, then call send, which
 * numbers each load so that only the newest answer of each list reaches onFinished or onFailed.
 * Those parse the body through NewsAnswer, fill or empty the cache and emit the matching signal.
 * _newsLoadPending, shared by all instances, keeps a second page load from starting while one is
 * in flight.
 */
#include "news/NewsReceiver.h"

#include "news/BoundedDownload.h"
#include "news/NewsAnswer.h"
#include "services/CoreLogging.h"
#include "services/Settings.h"
#include "services/UrlsManager.h"

#include <QNetworkReply>
#include <QUrl>

namespace Quillon {

const qint64 NewsReceiver::maxAnswerBytes = 4 * 1024 * 1024;
const int NewsReceiver::answerTimeoutMs = 20000;

QVariantList NewsReceiver::_cachedNewsList;
QVariantList NewsReceiver::_cachedBannerNewsList;
QString NewsReceiver::_newsLocale;
QString NewsReceiver::_bannersLocale;
quint64 NewsReceiver::_newsLoad = 0;
quint64 NewsReceiver::_bannerNewsLoad = 0;
bool NewsReceiver::_newsLoadPending = false;

NewsReceiver::NewsReceiver(QObject *parent)
    : QObject(parent)
{
}

bool NewsReceiver::loadNewsList(bool next)
{
    _errorMessage.clear();
    const QString language = Settings::instance().languageCode();
    // The cached list is handed out and a fresh load follows anyway, so a caller can get the
    // signal twice: once from the cache, once from the network.
    if (!_cachedNewsList.isEmpty() && !next && _newsLocale == language)
        emit newsListLoaded(true, _cachedNewsList);

    QUrl address;
    if (next) {
        // No page is announced after the last one: false, and no request is sent.
        if (_nextUrl.isEmpty())
            return false;
        // The page after the one in flight is not known yet; asking for the same page twice
        // would list its items twice. The load under way answers this call as well.
        if (_newsLoadPending)
            return true;
        address = QUrl(_nextUrl);
    } else {
        // A first-page load empties the cache before sending, so its answer replaces the list
        // instead of appending to it.
        _cachedNewsList.clear();
        address = QUrl(UrlsManager::instance().listNewsUrl());
    }
    _newsLocale = language;
    qCDebug(lcNews).noquote() << "News URL: " + address.toString();
    send(address, List::News);
    // The result reflects _nextUrl as the previous answer left it, not the page just requested.
    return !_nextUrl.isEmpty();
}

void NewsReceiver::loadBannerNewsList()
{
    _errorMessage.clear();
    const QString language = Settings::instance().languageCode();
    if (!_cachedBannerNewsList.isEmpty() && _bannersLocale == language)
        emit bannerNewsListLoaded(true, _cachedBannerNewsList);
    // The banner cache is always emptied and refetched, whether or not it was just handed out.
    _cachedBannerNewsList.clear();
    _bannersLocale = language;
    send(QUrl(UrlsManager::instance().bannerNewsUrl()), List::BannerNews);
}

void NewsReceiver::send(const QUrl &address, List list)
{
    // newest refers to the shared static counter, so loads from every instance compete; the lambda
    // below captures it by reference and reads its value only when the reply ends.
    quint64 &newest = list == List::News ? _newsLoad : _bannerNewsLoad;
    // Example: two loads in a row get 1 and 2; when the first one answers, newest is already 2, so
    // that reply is only deleted.
    const quint64 load = ++newest;
    if (list == List::News)
        _newsLoadPending = true;

    QNetworkReply *reply = _networkManager.get(BoundedDownload::request(address));
    const BoundedDownload *download = BoundedDownload::attach(reply, {maxAnswerBytes, answerTimeoutMs});
    // An answer to a load that a later one replaced is dropped: filling the shared cache
    // with both would list every item twice.
    const auto isNewest = [load, &newest] { return load == newest; };
    // BoundedDownload connected its handlers to the reply first, so body() is complete when this
    // runs.
    connect(reply, &QNetworkReply::errorOccurred, reply, [this, reply, download, list, isNewest](QNetworkReply::NetworkError) {
        if (isNewest())
            onFailed(reply, list, download->body());
        else
            reply->deleteLater();
    });
    connect(reply, &QNetworkReply::finished, reply, [this, reply, download, list, isNewest] {
        // A failed reply was already handled by the errorOccurred handler and finished still
        // follows it; returning here keeps it from being handled twice.
        if (reply->error() != QNetworkReply::NoError)
            return;
        if (isNewest())
            onFinished(reply, list, download->body());
        else
            reply->deleteLater();
    });
    if (list == List::News) {
        // Also when the instance goes with its reply in flight: no later page load waits for ever.
        connect(reply, &QObject::destroyed, [isNewest] {
            if (isNewest())
                _newsLoadPending = false;
        });
    }
}

void NewsReceiver::onFinished(QNetworkReply *reply, List list, const QByteArray &body)
{
    QVariantList &cache = list == List::News ? _cachedNewsList : _cachedBannerNewsList;
    if (list == List::News) {
        _newsLoadPending = false;
        // The answer is appended: for the first page the cache was emptied in loadNewsList, for
        // later pages it holds the pages before.
        parseNewsList(body, cache);
    } else {
        parseBannerNewsList(body, cache);
    }
    reply->deleteLater();
    // The whole cache is resorted after each append, so items of all pages are merged by date.
    sortListByDate(cache);
    if (list == List::News) {
        qCInfo(lcNews) << "News list loading finished!";
        emit newsListLoaded(true, _cachedNewsList);
    } else {
        qCInfo(lcNews) << "Banner news list loading finished!";
        emit bannerNewsListLoaded(true, _cachedBannerNewsList);
    }
}

void NewsReceiver::onFailed(QNetworkReply *reply, List list, const QByteArray &body)
{
    if (list == List::News) {
        _newsLoadPending = false;
        qCInfo(lcNews) << "News list loading failed.";
        // A failed load empties the whole cache, earlier pages included, and the empty list is
        // emitted with false.
        _cachedNewsList.clear();
    } else {
        qCInfo(lcNews) << "Banner news list loading failed.";
        _cachedBannerNewsList.clear();
    }
    // A cut-off download has an empty body, which gives an empty message.
    _errorMessage = parseErrorMessage(body);
    reply->deleteLater();
    if (list == List::News)
        emit newsListLoaded(false, _cachedNewsList);
    else
        emit bannerNewsListLoaded(false, _cachedBannerNewsList);
}

void NewsReceiver::parseNewsList(const QByteArray &body, QVariantList &list)
{
    const NewsAnswer::Page page = NewsAnswer::parseNews(body, QUrl(UrlsManager::instance().listNewsUrl()));
    if (!page.hasList)
        return;
    list.append(page.items);
    // _nextUrl belongs to this instance while the cache is shared; an answer without a list leaves
    // both as they were.
    _nextUrl = page.nextUrl;
}

void NewsReceiver::parseBannerNewsList(const QByteArray &body, QVariantList &list)
{
    list.append(NewsAnswer::parseBannerNews(body).items);
}

QString NewsReceiver::parseErrorMessage(const QByteArray &body)
{
    return NewsAnswer::errorMessage(body);
}

void NewsReceiver::sortListByDate(QVariantList &list)
{
    NewsAnswer::sortByDate(list);
}

QString NewsReceiver::errorMessage()
{
    return _errorMessage;
}

void NewsReceiver::cleanCachedData()
{
    _cachedBannerNewsList.clear();
    _cachedNewsList.clear();
    // Only the caches and this instance's next URL go; the locales, load counters and pending flag
    // stay.
    _nextUrl.clear();
}

}
