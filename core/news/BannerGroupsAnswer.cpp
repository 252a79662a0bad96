/*
 * Turns the banner service's JSON into BannerGroup values. The "banner_groups" array is stably
 * sorted by each entry's "order", then each entry's fields and banners are copied, and the banners
 * are stably sorted by their own order. Missing or mistyped fields become zero or an empty string,
 * and a body that is not a JSON object gives an empty list.
 */
#include "news/BannerGroupsAnswer.h"

#include <QJsonDocument>
#include <QVariantMap>

#include <algorithm>

namespace {

Banner bannerOf(const QVariantMap &entry)
{
    Banner banner;
    banner.id = entry.value(QStringLiteral("id")).toUInt();
    banner.locale = entry.value(QStringLiteral("locale")).toString();
    banner.title = entry.value(QStringLiteral("title")).toString();
    banner.description = entry.value(QStringLiteral("description")).toString();
    banner.image = entry.value(QStringLiteral("image")).toString();
    banner.action = entry.value(QStringLiteral("action")).toString();
    banner.type = entry.value(QStringLiteral("type")).toString();
    // Read as a signed number, then cast: an order of -1 is stored as 4294967295, so that banner
    // sorts after every other.
    banner.order = static_cast<quint32>(entry.value(QStringLiteral("order")).toInt());
    return banner;
}

}

QList<BannerGroup> BannerGroupsAnswer::parse(const QByteArray &body)
{
    return groupsOf(QJsonDocument::fromJson(body).toVariant());
}

QList<BannerGroup> BannerGroupsAnswer::groupsOf(const QVariant &answer)
{
    QVariantList entries = answer.toMap().value(QStringLiteral("banner_groups")).toList();
    // Compares signed numbers, so a group with order -1 comes first here even though its stored
    // order reads 4294967295. A stable sort keeps equal orders in the service's sequence.
    std::stable_sort(entries.begin(), entries.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("order")).toInt() < b.toMap().value(QStringLiteral("order")).toInt();
    });

    QList<BannerGroup> groups;
    groups.reserve(entries.size());
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        BannerGroup group;
        group.id = entry.value(QStringLiteral("id")).toUInt();
        group.size = entry.value(QStringLiteral("size")).toString();
        group.order = static_cast<quint32>(entry.value(QStringLiteral("order")).toInt());
        const QVariantList banners = entry.value(QStringLiteral("banners")).toList();
        for (const QVariant &banner : banners)
            group.banners.append(bannerOf(banner.toMap()));
        // Unlike the groups, banners are compared by their unsigned stored order.
        std::stable_sort(group.banners.begin(), group.banners.end(),
                         [](const Banner &a, const Banner &b) { return a.order < b.order; });
        groups.append(group);
    }
    return groups;
}
