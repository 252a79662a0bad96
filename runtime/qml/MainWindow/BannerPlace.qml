import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/WebAddress.js" as WebAddress

// A banner place of one size class: its banners one at a time, changing every few seconds
// (not while the pointer or the focus is on it). Clicking opens the banner's web page.
AbstractButton {
    id: place
    property var banners: []
    property string areaState: "loading"
    property string errorText: ""
    property int currentIndex: 0
    readonly property var current: banners.length > 0 ? banners[currentIndex % banners.length] : null
    readonly property string address: current ? WebAddress.fromAction(current.action) : ""
    signal retryRequested()
    signal openRequested(string action)

    visible: areaState === "loading" || areaState === "failed" || banners.length > 0
    focusPolicy: address.length > 0 ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: true
    enabled: areaState !== "loading"
    Accessible.role: Accessible.Link
    Accessible.name: current ? String(current.title || "") : errorText
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: if (address.length > 0) place.openRequested(current.action)
    onBannersChanged: currentIndex = 0

    Timer {
        interval: 7000
        repeat: true
        running: place.banners.length > 1 && !place.hovered && !place.activeFocus && place.visible
        onTriggered: place.currentIndex = (place.currentIndex + 1) % place.banners.length
    }

    background: Card {
        color: place.areaState === "loading" ? Theme.colors.skeleton : Theme.colors.surface
        border.color: place.hovered && place.address.length > 0 ? Theme.colors.borderStrong : Theme.colors.border
        clip: true
        Image {
            anchors.fill: parent
            anchors.margins: Theme.size.borderWidth
            visible: place.areaState === "loaded" && status === Image.Ready
            source: place.current ? WebAddress.picture(place.current.image) : ""
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: true
        }
        Rectangle {
            anchors.fill: parent
            visible: place.areaState === "loaded"
            radius: parent.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.colors.overlay }
                GradientStop { position: 0.7; color: "transparent" }
            }
        }
        FocusRing { shown: place.visualFocus; cornerRadius: Theme.radius.l }
    }

    contentItem: Item {
        Column {
            visible: place.areaState === "loaded" && place.current !== null
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacing.l
            width: Math.min(parent.width * 0.7, parent.width - 2 * Theme.spacing.l)
            spacing: Theme.spacing.xxs
            Text {
                width: parent.width
                text: place.current ? String(place.current.title || "") : ""
                textFormat: Text.PlainText
                color: Theme.colors.text
                font.family: Theme.fontBold
                font.weight: Font.Bold
                font.pixelSize: place.height >= 120 ? Theme.type.subtitle : Theme.type.body
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                visible: text.length > 0 && place.height >= 90
                text: place.current ? String(place.current.description || "") : ""
                textFormat: Text.PlainText
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.small
                elide: Text.ElideRight
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
        }
        FeedStatus {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.spacing.m
            compact: true
            areaState: place.areaState === "failed" ? "failed" : "loading"
            errorText: place.errorText
            onRetryRequested: place.retryRequested()
        }
    }
}
