// The news service's answers: a news page, the banner news and the banner groups.
// Oracles: a next page is only ever on the news service's own origin; banner groups come in
// their order (compared as signed numbers) and each group's banners in theirs (unsigned).

#include "FuzzSupport.h"

#include "news/BannerGroupsAnswer.h"
#include "news/NewsAnswer.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::prepareIsolatedProcess();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    static const QUrl service(QStringLiteral("http://127.0.0.1:8080/projects/7/news?limit=50&locale=en"));

    const Quillon::NewsAnswer::Page page = Quillon::NewsAnswer::parseNews(bytes, service);
    if (!page.nextUrl.isEmpty())
        fuzz::check(Quillon::NewsAnswer::isSameOrigin(QUrl(page.nextUrl), service), "the next page on the service's origin");
    fuzz::check(page.hasList || page.items.isEmpty(), "items only from a list");
    Quillon::NewsAnswer::parseBannerNews(bytes);
    Quillon::NewsAnswer::errorMessage(bytes);

    const QList<BannerGroup> groups = BannerGroupsAnswer::parse(bytes);
    for (int i = 1; i < groups.size(); ++i)
        fuzz::check(qint32(groups.at(i - 1).order) <= qint32(groups.at(i).order), "groups in their order");
    for (const BannerGroup &group : groups) {
        for (int i = 1; i < group.banners.size(); ++i)
            fuzz::check(group.banners.at(i - 1).order <= group.banners.at(i).order, "banners in their order");
    }
    return 0;
}
