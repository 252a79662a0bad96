import QtQuick 2.15
import Quillon.com 1.0
import "../components"
import "../components/WebAddress.js" as WebAddress

// What the main window shows of the news service: the news list with its pages, the banner
// news and the banner groups. Each area is in one of four states, "loading", "loaded",
// "empty" or "failed"; a load that gets no answer in time ends as failed, and a language
// switch loads everything again in the new language.
Item {
    id: feed
    visible: false

    property string newsState: "loading"
    property var newsList: []
    property string newsError: ""
    property bool hasMoreNews: false
    property bool loadingMoreNews: false
    property string moreNewsError: ""

    property string bannerNewsState: "loading"
    property var bannerNewsList: []
    property string bannerNewsError: ""

    property string bannersState: "loading"
    // The groups as plain objects: { id, size, order, banners: [banner maps] }.
    property var bannerGroups: []
    property string bannersError: ""

    // How long a window waits for an answer before it says so.
    property int timeLimitMs: 30000

    // The banners of every group of one size class ("big", "medium", "small"), in order.
    function bannersOfSize(size) {
        var banners = []
        for (var i = 0; i < bannerGroups.length; ++i) {
            if (bannerGroups[i].size === size)
                banners = banners.concat(bannerGroups[i].banners)
        }
        return banners
    }

    function failureText(serviceMessage, fallback) {
        return serviceMessage && serviceMessage.length > 0 ? serviceMessage : fallback
    }

    // Opens what a banner or banner news item points to, when that is a web page.
    function openAction(action) {
        var address = WebAddress.fromAction(action)
        if (address.length > 0)
            Qt.openUrlExternally(address)
    }

    function reloadNews() {
        newsState = "loading"
        newsError = ""
        moreNewsError = ""
        loadingMoreNews = false
        newsTimer.restart()
        receiver.loadNewsList(false)
    }

    function loadMoreNews() {
        if (newsState !== "loaded" || loadingMoreNews || !hasMoreNews)
            return
        moreNewsError = ""
        loadingMoreNews = true
        moreNewsTimer.restart()
        if (!receiver.loadNewsList(true)) {
            loadingMoreNews = false
            hasMoreNews = false
        }
    }

    function reloadBannerNews() {
        bannerNewsState = "loading"
        bannerNewsError = ""
        bannerNewsTimer.restart()
        receiver.loadBannerNewsList()
    }

    function reloadBanners() {
        bannersState = "loading"
        bannersError = ""
        bannersTimer.restart()
        bannersModel.getBanners()
    }

    function reloadAll() {
        reloadNews()
        reloadBannerNews()
        reloadBanners()
    }

    NewsReceiver {
        id: receiver
        onNewsListLoaded: {
            var more = feed.loadingMoreNews
            newsTimer.stop()
            moreNewsTimer.stop()
            feed.loadingMoreNews = false
            if (!success && more) {
                // The articles on screen stay; Retry starts the list again from its first page.
                feed.hasMoreNews = false
                feed.moreNewsError = feed.failureText(receiver.errorMessage(), qsTr("More news could not be loaded."))
                return
            }
            if (!success) {
                feed.newsList = []
                feed.hasMoreNews = false
                feed.newsError = feed.failureText(receiver.errorMessage(),
                    qsTr("The news could not be loaded. Check your connection and try again."))
                feed.newsState = "failed"
                return
            }
            feed.newsList = newsList
            // Whether a further page exists is only known by asking for it.
            feed.hasMoreNews = newsList.length > 0
            feed.newsState = newsList.length > 0 ? "loaded" : "empty"
        }
        onBannerNewsListLoaded: {
            bannerNewsTimer.stop()
            if (!success) {
                feed.bannerNewsList = []
                feed.bannerNewsError = feed.failureText(receiver.errorMessage(),
                    qsTr("The featured news could not be loaded."))
                feed.bannerNewsState = "failed"
                return
            }
            feed.bannerNewsList = bannerList
            feed.bannerNewsState = bannerList.length > 0 ? "loaded" : "empty"
        }
    }

    BannersModel {
        id: bannersModel
        onBannersLoaded: {
            bannersTimer.stop()
            if (!success) {
                feed.bannerGroups = []
                feed.bannersError = feed.failureText(bannersModel.errorMessage(), qsTr("The offers could not be loaded."))
                feed.bannersState = "failed"
                return
            }
            var groups = []
            for (var i = 0; i < bannersModel.getDataCount(); ++i) {
                var group = bannersModel.getData(i)
                var banners = []
                for (var j = 0; j < bannersModel.getBannersCount(i); ++j)
                    banners.push(bannersModel.getBanner(i, j))
                groups.push({ id: group.id, size: group.size, order: group.order, banners: banners })
            }
            feed.bannerGroups = groups
            feed.bannersState = groups.length > 0 ? "loaded" : "empty"
        }
    }

    Timer {
        id: newsTimer
        interval: feed.timeLimitMs
        onTriggered: {
            feed.newsList = []
            feed.newsError = qsTr("The news service did not answer in time.")
            feed.newsState = "failed"
        }
    }
    Timer {
        id: moreNewsTimer
        interval: feed.timeLimitMs
        onTriggered: {
            feed.loadingMoreNews = false
            feed.moreNewsError = qsTr("The news service did not answer in time.")
        }
    }
    Timer {
        id: bannerNewsTimer
        interval: feed.timeLimitMs
        onTriggered: {
            feed.bannerNewsList = []
            feed.bannerNewsError = qsTr("The news service did not answer in time.")
            feed.bannerNewsState = "failed"
        }
    }
    Timer {
        id: bannersTimer
        interval: feed.timeLimitMs
        onTriggered: {
            bannersModel.abortLoading()
            feed.bannerGroups = []
            feed.bannersError = qsTr("The news service did not answer in time.")
            feed.bannersState = "failed"
        }
    }

    // The interface language changed: everything again, in the new language.
    Connections {
        target: typeof LauncherManager !== "undefined" ? LauncherManager : null
        ignoreUnknownSignals: true
        function onEmptyStringChanged() { feed.reloadAll() }
    }

    Component.onCompleted: reloadAll()
}
