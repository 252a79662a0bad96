#pragma once

#include "orvcore_export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// One advertising banner of a banner group.
struct Banner {
    quint32 id = 0;
    QString locale;
    QString title;
    QString description;
    QString image;
    QString action;  // as the service sent it
    QString type;
    quint32 order = 0;
};

// One banner place's group: the place's size class and its banners, lowest order first.
struct BannerGroup {
    quint32 id = 0;
    QString size;
    quint32 order = 0;
    QList<Banner> banners;
};

// Reads the banner service's answer into groups, ordered by their "order" (compared as
// signed numbers) and each group's banners by theirs (compared as unsigned numbers).
class ORVCORE_EXPORT BannerGroupsAnswer
{
public:
    static QList<BannerGroup> parse(const QByteArray &body);
    // The same from the answer already read as a variant (a JSON document's toVariant()).
    static QList<BannerGroup> groupsOf(const QVariant &answer);
};
