/*
 * Declares a list model over a list of BannerGroup values with four custom roles. It owns a
 * network manager pointer and keeps the reply in flight in _reply, which starts null, and reports
 * the outcome of a load through bannersLoaded(bool).
 */
#pragma once

#include "orvcore_export.h"

#include "news/BannerGroupsAnswer.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The advertising banners of the main window: one row per banner group, in the service's
// "order", each group's banners read with getBanner.
class ORVCORE_EXPORT BannersModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        // Roles begin above Qt::UserRole so they never clash with Qt's own roles; the next three
        // take the following values in order.
        IdRole = Qt::UserRole + 1,
        SizeRole,
        OrderRole,
        BannersRole
    };

    explicit BannersModel(QObject *parent = nullptr);
    ~BannersModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString errorMessage();
    Q_INVOKABLE void abortLoading();

public slots:
    void getBanners();
    int getDataCount() const;
    QVariant getData(int index) const;
    int getBannersCount(int dataIndex);
    QVariant getBanner(int dataIndex, int bannerIndex) const;

signals:
    void bannersLoaded(bool success);

private slots:
    void update();

private:
    void parseData(const QVariant &data);
    QString parseErrorMessage(const QByteArray &body);
    void clearModel();

    QList<BannerGroup> _groups;
    QNetworkAccessManager *_networkManager;
    QString _errorMessage;
    QNetworkReply *_reply = nullptr;
};
