/*
 * A list model of banner groups for QML. getBanners starts a bounded download of the banner
 * service's answer and keeps its reply in _reply. update, connected to that reply's finished
 * signal, handles the result and emits bannersLoaded. On success it parses the body through
 * BannerGroupsAnswer; on failure it clears the rows and keeps the service's error text. Views read
 * id, size and order through roles, while getData, getBannersCount and getBanner hand QML the
 * groups and their banners by index.
 */
#include "news/BannersModel.h"

#include "news/BoundedDownload.h"
#include "news/NewsAnswer.h"
#include "services/CoreLogging.h"
#include "news/NewsReceiver.h"
#include "services/UrlsManager.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QVariantMap>

BannersModel::BannersModel(QObject *parent)
    : QAbstractListModel(parent)
    , _networkManager(new QNetworkAccessManager(this))
{
}

BannersModel::~BannersModel() = default;

int BannersModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children of their own, or views would descend without end.
    return parent.isValid() ? 0 : _groups.size();
}

QVariant BannersModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= _groups.size())
        return QVariant();
    const BannerGroup &group = _groups.at(index.row());
    switch (role) {
    case IdRole:
        // The id goes out as a decimal string here, while getData and getBanner give it as a
        // number.
        return QString::number(group.id);
    case SizeRole:
        return group.size;
    case OrderRole:
        return group.order;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> BannersModel::roleNames() const
{
    return {{IdRole, "id"}, {SizeRole, "size"}, {OrderRole, "order"}, {BannersRole, "banners"}};
}

void BannersModel::getBanners()
{
    // Cleared first, so errorMessage() is empty while a load is in flight and after one succeeds.
    _errorMessage.clear();
    const QNetworkRequest request = Quillon::BoundedDownload::request(QUrl(Quillon::UrlsManager::instance().adsBannersUrl()));
    qCDebug(lcNews).noquote() << "Loading ads banner: " + request.url().toString();
    // A reply still in flight is not cancelled; update() leaves its answer aside.
    _reply = _networkManager->get(request);
    Quillon::BoundedDownload::attach(_reply, {Quillon::NewsReceiver::maxAnswerBytes, Quillon::NewsReceiver::answerTimeoutMs});
    connect(_reply, &QNetworkReply::finished, this, &BannersModel::update);
}

void BannersModel::update()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // sender() is null on a direct call, which then handles the current _reply.
    if (reply && reply != _reply) {
        // The answer to a load that a later getBanners() replaced.
        reply->deleteLater();
        return;
    }
    // Nothing in flight, as when the current reply has already been handled.
    if (!_reply)
        return;
    // The body comes from a BoundedDownload that is a direct child of the reply; without one, an
    // empty body is used.
    const auto *download = _reply->findChild<Quillon::BoundedDownload *>(QString(), Qt::FindDirectChildrenOnly);
    const QByteArray body = download ? download->body() : QByteArray();
    if (_reply->error() == QNetworkReply::NoError) {
        // The old rows are replaced even when the body parses to no groups, which leaves an empty
        // model reported as a success.
        parseData(QJsonDocument::fromJson(body).toVariant());
        _reply->deleteLater();
        _reply = nullptr;
        emit bannersLoaded(true);
    } else {
        clearModel();
        // The error text is taken from the failed answer's body.
        _errorMessage = parseErrorMessage(body);
        _reply->deleteLater();
        _reply = nullptr;
        emit bannersLoaded(false);
    }
}

void BannersModel::parseData(const QVariant &data)
{
    clearModel();
    const QList<BannerGroup> groups = BannerGroupsAnswer::groupsOf(data);
    for (const BannerGroup &group : groups) {
        // The reset in parseData's first step comes first; each group is then announced to views
        // as its own one-row insert.
        beginInsertRows(QModelIndex(), _groups.size(), _groups.size());
        _groups.append(group);
        endInsertRows();
    }
}

QString BannersModel::parseErrorMessage(const QByteArray &body)
{
    return Quillon::NewsAnswer::errorMessage(body);
}

void BannersModel::clearModel()
{
    beginResetModel();
    _groups.clear();
    endResetModel();
}

QString BannersModel::errorMessage()
{
    return _errorMessage;
}

void BannersModel::abortLoading()
{
    // The aborted reply still finishes through update, which clears the rows and emits
    // bannersLoaded(false).
    if (_reply)
        _reply->abort();
}

int BannersModel::getDataCount() const
{
    return _groups.size();
}

QVariant BannersModel::getData(int index) const
{
    if (index < 0 || index >= _groups.size())
        return QVariant();
    const BannerGroup &group = _groups.at(index);
    // The banners are left out; QML reaches them through getBannersCount and getBanner.
    return QVariantMap{{QStringLiteral("id"), group.id},
                       {QStringLiteral("size"), group.size},
                       {QStringLiteral("order"), group.order}};
}

int BannersModel::getBannersCount(int dataIndex)
{
    // An index out of range reads as a group with no banners.
    if (dataIndex < 0 || dataIndex >= _groups.size())
        return 0;
    return _groups.at(dataIndex).banners.size();
}

QVariant BannersModel::getBanner(int dataIndex, int bannerIndex) const
{
    if (dataIndex < 0 || dataIndex >= _groups.size())
        return QVariant();
    const QList<Banner> &banners = _groups.at(dataIndex).banners;
    if (bannerIndex < 0 || bannerIndex >= banners.size())
        return QVariant();
    const Banner &banner = banners.at(bannerIndex);
    return QVariantMap{{QStringLiteral("id"), banner.id},
                       {QStringLiteral("locale"), banner.locale},
                       {QStringLiteral("title"), banner.title},
                       {QStringLiteral("description"), banner.description},
                       {QStringLiteral("image"), banner.image},
                       {QStringLiteral("action"), banner.action},
                       {QStringLiteral("type"), banner.type},
                       {QStringLiteral("order"), banner.order}};
}
