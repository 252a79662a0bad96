import QtQuick 2.15
import "../components"

// "Latest news" on the home page: the newest articles of the first page as cards, with a
// link to the News tab.
Column {
    id: latest
    property var feed: null
    property string localeName: "en"
    property real cardsHeight: 300
    signal articleRequested(var item)
    signal allNewsRequested()

    readonly property string areaState: feed ? feed.newsState : "loading"
    spacing: Theme.spacing.m

    Item {
        width: parent.width
        height: newsTitle.implicitHeight
        Text {
            id: newsTitle
            text: qsTr("Latest news") + Theme.tr()
            color: Theme.colors.text
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: Theme.type.subtitle
        }
        LinkText {
            anchors.right: parent.right
            anchors.verticalCenter: newsTitle.verticalCenter
            text: qsTr("All news") + Theme.tr()
            pixelSize: Theme.type.small
            onClicked: latest.allNewsRequested()
        }
    }
    Item {
        width: parent.width
        height: latest.cardsHeight
        Row {
            id: cards
            objectName: "latestNewsRow"
            readonly property int columns: 3
            readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
            visible: latest.areaState === "loading" || latest.areaState === "loaded"
            anchors.fill: parent
            spacing: Theme.spacing.l
            clip: true
            Repeater {
                model: latest.areaState === "loaded" ? latest.feed.newsList.slice(0, cards.columns)
                                                     : (latest.areaState === "loading" ? cards.columns : 0)
                NewsCard {
                    width: cards.cardWidth
                    height: cards.height
                    item: typeof modelData === "object" ? modelData : null
                    localeName: latest.localeName
                    onClicked: latest.articleRequested(modelData)
                }
            }
        }
        FeedStatus {
            objectName: "latestNewsStatus"
            anchors.centerIn: parent
            width: Math.min(parent.width, 480)
            areaState: latest.areaState
            errorText: latest.feed ? latest.feed.newsError : ""
            onRetryRequested: latest.feed.reloadNews()
        }
    }
}
