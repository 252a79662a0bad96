import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/WebAddress.js" as WebAddress

// One news article in full: picture, date in the interface language, title and long text,
// all as plain text. Escape or Close returns to the list.
Popup {
    id: article
    property var item: null
    property string localeName: "en"
    readonly property var date: item ? item.date : undefined

    anchors.centerIn: Overlay.overlay
    width: Math.min(760, parent ? parent.width * 0.9 : 760)
    height: Math.min(contentColumn.implicitHeight + 2 * padding + closeButton.height + Theme.spacing.l,
                     parent ? parent.height * 0.9 : 640)
    modal: true
    focus: true
    padding: Theme.spacing.xl
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: Theme.colors.overlay }
    background: Rectangle {
        radius: Theme.radius.l
        color: Theme.colors.surface
        border.width: Theme.size.borderWidth
        border.color: Theme.colors.border
    }

    function show(newsItem) {
        item = newsItem
        scroller.contentY = 0
        open()
    }

    onOpened: closeButton.forceActiveFocus()

    contentItem: Item {
        Flickable {
            id: scroller
            anchors.top: parent.top
            anchors.bottom: closeButton.top
            anchors.bottomMargin: Theme.spacing.l
            width: parent.width
            contentHeight: contentColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}
            function scrollBy(delta) {
                contentY = Math.max(0, Math.min(Math.max(0, contentHeight - height), contentY + delta))
            }

            Column {
                id: contentColumn
                width: scroller.width
                spacing: Theme.spacing.m

                Rectangle {
                    width: parent.width
                    height: visible ? Math.round(width * 9 / 32) : 0
                    visible: picture.source.toString().length > 0
                    radius: Theme.radius.m
                    color: Theme.colors.skeleton
                    clip: true
                    Image {
                        id: picture
                        anchors.fill: parent
                        source: article.item ? WebAddress.picture(String(article.item.image || "")) : ""
                        sourceSize.width: Math.ceil(width)
                        sourceSize.height: Math.ceil(height)
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        visible: status === Image.Ready
                    }
                }
                Text {
                    width: parent.width
                    text: article.date instanceof Date && !isNaN(article.date.getTime())
                          ? article.date.toLocaleDateString(Qt.locale(article.localeName), Locale.LongFormat) : ""
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    color: Theme.colors.accent
                    font.family: Theme.fontMedium
                    font.weight: Font.Medium
                    font.pixelSize: Theme.type.small
                }
                Text {
                    objectName: "articleTitle"
                    width: parent.width
                    text: article.item ? String(article.item.title || "") : ""
                    textFormat: Text.PlainText
                    color: Theme.colors.text
                    font.family: Theme.fontBlack
                    font.weight: Font.Black
                    font.pixelSize: Theme.type.title
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: article.item ? String(article.item.text_long || article.item.text_short || "") : ""
                    textFormat: Text.PlainText
                    color: Theme.colors.text
                    font.family: Theme.fontRegular
                    font.pixelSize: Theme.type.body
                    lineHeight: 1.35
                    wrapMode: Text.Wrap
                }
            }
        }
        ActionButton {
            id: closeButton
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            kind: "secondary"
            text: qsTr("Close") + Theme.tr()
            onClicked: article.close()
            // The focus stays on the button; the arrows and page keys scroll the text.
            Keys.onUpPressed: scroller.scrollBy(-40)
            Keys.onDownPressed: scroller.scrollBy(40)
            Keys.onPressed: {
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    scroller.scrollBy((event.key === Qt.Key_PageUp ? -1 : 1) * scroller.height * 0.9)
                    event.accepted = true
                }
            }
        }
    }
}
