import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// The News tab: the large banner place, the small banner places, then every article loaded
// so far; scrolling near the end asks for the next page.
GridView {
    id: grid
    property var feed: null
    property string localeName: "en"
    signal articleRequested(var item)

    readonly property var articles: feed && feed.newsState === "loaded" ? feed.newsList : []
    readonly property int columns: Math.max(1, Math.floor((width + Theme.spacing.l) / (Theme.size.newsCardWidth + Theme.spacing.l)))
    cellWidth: width / columns
    cellHeight: 320 + Theme.spacing.l
    clip: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    model: feed && feed.newsState === "loading" ? 6 : articles

    // The next page is asked for while the last row comes into view.
    function loadMoreIfNearEnd() {
        if (feed && feed.newsState === "loaded" && contentHeight > 0 && contentY + height >= contentHeight - cellHeight)
            feed.loadMoreNews()
    }
    onContentYChanged: Qt.callLater(loadMoreIfNearEnd)
    onContentHeightChanged: Qt.callLater(loadMoreIfNearEnd)
    onHeightChanged: Qt.callLater(loadMoreIfNearEnd)
    onCurrentIndexChanged: if (currentIndex >= count - columns) Qt.callLater(loadMoreIfNearEnd)

    header: Column {
        id: headerColumn
        width: grid.width
        spacing: Theme.spacing.l
        bottomPadding: Theme.spacing.l
        readonly property var smallBanners: grid.feed ? grid.feed.bannersOfSize("small") : []
        // Banners that arrive after the articles grow the header; near the top it stays in view.
        onHeightChanged: if (grid.currentIndex < grid.columns) Qt.callLater(grid.positionViewAtBeginning)

        BannerPlace {
            objectName: "bigBannerPlace"
            width: parent.width - Theme.spacing.l
            height: visible ? 160 : 0
            banners: grid.feed ? grid.feed.bannersOfSize("big") : []
            areaState: grid.feed ? grid.feed.bannersState : "loading"
            errorText: grid.feed ? grid.feed.bannersError : ""
            onRetryRequested: grid.feed.reloadBanners()
            onOpenRequested: grid.feed.openAction(action)
        }
        Row {
            id: smallRow
            visible: headerColumn.smallBanners.length > 0
            width: parent.width - Theme.spacing.l
            spacing: Theme.spacing.l
            readonly property int shown: Math.min(headerColumn.smallBanners.length, 4)
            Repeater {
                model: smallRow.shown
                BannerPlace {
                    objectName: "smallBannerPlace"
                    width: (smallRow.width - (smallRow.shown - 1) * smallRow.spacing) / smallRow.shown
                    height: 72
                    banners: [headerColumn.smallBanners[index]]
                    areaState: "loaded"
                    onOpenRequested: grid.feed.openAction(action)
                }
            }
        }
        FeedStatus {
            objectName: "newsStatus"
            width: parent.width - Theme.spacing.l
            topPadding: Theme.spacing.xxl
            areaState: grid.feed ? grid.feed.newsState : "loading"
            errorText: grid.feed ? grid.feed.newsError : ""
            onRetryRequested: grid.feed.reloadNews()
        }
    }

    delegate: Item {
        width: grid.cellWidth
        height: grid.cellHeight
        NewsCard {
            anchors.fill: parent
            anchors.rightMargin: Theme.spacing.l
            anchors.bottomMargin: Theme.spacing.l
            item: typeof modelData === "object" ? modelData : null
            localeName: grid.localeName
            focus: grid.currentIndex === index
            onClicked: grid.articleRequested(modelData)
        }
    }

    footer: Item {
        width: grid.width
        // Always the same height: the list does not jump when the next page starts loading.
        height: 96
        Spinner {
            anchors.centerIn: parent
            visible: grid.feed !== null && grid.feed.loadingMoreNews
            running: visible
        }
        FeedStatus {
            objectName: "moreNewsStatus"
            anchors.centerIn: parent
            width: Math.min(parent.width, 480)
            areaState: grid.feed && grid.feed.moreNewsError.length > 0 ? "failed" : "loaded"
            errorText: grid.feed ? grid.feed.moreNewsError : ""
            onRetryRequested: grid.feed.reloadNews()
        }
    }
}
