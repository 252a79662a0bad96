import QtQuick 2.15
import QtQuick.Controls 2.15
import "WebAddress.js" as WebAddress

// One news article: picture, date, title and teaser, from a news map of the news service
// (title, text_short, date, image), all shown as plain text. Without an item it shows the
// loading shape of a card while the news list loads (the feed gives up after its time limit).
AbstractButton {
    id: card
    property var item: null
    readonly property bool hasItem: item !== null && typeof item === "object"
    property string title: hasItem && item.title ? String(item.title) : ""
    property string summary: hasItem && item.text_short ? String(item.text_short) : ""
    property var date: hasItem ? item.date : undefined
    property string imageUrl: hasItem ? WebAddress.picture(String(item.image || "")) : ""
    // The interface language's locale name, for the date.
    property string localeName: "en"
    readonly property bool loadingShape: !hasItem

    implicitWidth: Theme.size.newsCardWidth
    implicitHeight: 300
    focusPolicy: loadingShape ? Qt.NoFocus : Qt.StrongFocus
    hoverEnabled: !loadingShape
    enabled: !loadingShape
    Accessible.role: Accessible.Button
    Accessible.name: title

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Card {
        color: card.hovered ? Theme.colors.surfaceRaised : Theme.colors.surface
        border.color: card.hovered ? Theme.colors.borderStrong : Theme.colors.border
        Behavior on color { ColorAnimation { duration: Theme.motion.fast } }
        FocusRing { shown: card.visualFocus; cornerRadius: Theme.radius.l }
    }

    contentItem: Item {
        Rectangle {
            id: picture
            width: parent.width
            height: Math.round(Math.max(Math.min(parent.width * 9 / 16, parent.height - 120), parent.height * 0.3))
            radius: Theme.radius.l
            color: Theme.colors.skeleton
            clip: true
            Image {
                anchors.fill: parent
                anchors.margins: Theme.size.borderWidth
                source: card.imageUrl
                sourceSize.width: Math.ceil(width)
                sourceSize.height: Math.ceil(height)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }
        }
        Column {
            anchors.top: picture.bottom
            anchors.topMargin: Theme.spacing.m
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing.m
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.spacing.l
            anchors.rightMargin: Theme.spacing.l
            spacing: Theme.spacing.s

            Text {
                visible: !card.loadingShape
                width: parent.width
                text: card.date instanceof Date && !isNaN(card.date.getTime())
                      ? card.date.toLocaleDateString(Qt.locale(card.localeName), Locale.ShortFormat) : ""
                color: Theme.colors.accent
                font.family: Theme.fontMedium
                font.weight: Font.Medium
                font.pixelSize: Theme.type.caption
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.6
            }
            Text {
                visible: !card.loadingShape
                width: parent.width
                text: card.title
                textFormat: Text.PlainText
                color: Theme.colors.text
                font.family: Theme.fontBold
                font.weight: Font.Bold
                font.pixelSize: Theme.type.bodyLarge
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                // Only the lines that fit the card are shown, the last one elided.
                visible: !card.loadingShape && height >= font.pixelSize * lineHeight
                width: parent.width
                height: Math.max(0, parent.height - y)
                text: card.summary
                textFormat: Text.PlainText
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.small
                lineHeight: 1.2
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Repeater {
                model: card.loadingShape ? [0.5, 0.9, 0.75, 0.6] : []
                Rectangle {
                    width: parent.width * modelData
                    height: index === 1 ? 14 : 10
                    radius: height / 2
                    color: Theme.colors.skeleton
                }
            }
        }
    }

    SequentialAnimation on opacity {
        running: card.loadingShape && card.visible
        loops: Animation.Infinite
        alwaysRunToEnd: true
        NumberAnimation { from: 1; to: 0.55; duration: 900; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.55; to: 1; duration: 900; easing.type: Easing.InOutQuad }
    }
}
