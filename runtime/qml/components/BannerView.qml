import QtQuick 2.15
import QtQuick.Controls 2.15
import "WebAddress.js" as WebAddress

// The large banner at the top of the main window: picture, headline, text and an action.
// A list of banners (objects with title, text, image and action) turns into pages with dots
// that change every few seconds, except while the pointer or the focus rests on the banner;
// the arrow keys turn them too. Without any the banner shows the game's artwork and its
// welcome text, with a spinner while the list loads and the failure with Retry.
FocusScope {
    id: banner
    property var banners: []
    property string fallbackTitle: ""
    property string fallbackText: ""
    property string actionText: ""
    property string areaState: "loaded"
    property string errorText: ""
    property string retryText: ""
    property int currentIndex: 0
    property int advanceIntervalMs: 6000
    readonly property var current: banners.length > 0 ? banners[Math.min(currentIndex, banners.length - 1)] : null
    readonly property string currentAddress: current ? WebAddress.fromAction(current.action) : ""
    signal actionRequested(var item)
    signal retryRequested()

    implicitHeight: 280
    activeFocusOnTab: false
    onBannersChanged: currentIndex = 0

    HoverHandler { id: hover }
    Timer {
        interval: banner.advanceIntervalMs
        repeat: true
        running: banner.banners.length > 1 && !hover.hovered && !banner.activeFocus && banner.visible
        onTriggered: banner.currentIndex = (banner.currentIndex + 1) % banner.banners.length
    }

    Keys.onLeftPressed: if (banners.length > 1) currentIndex = (currentIndex + banners.length - 1) % banners.length
    Keys.onRightPressed: if (banners.length > 1) currentIndex = (currentIndex + 1) % banners.length

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radius.xl
        color: Theme.colors.surface
        clip: true

        Image {
            anchors.fill: parent
            source: banner.current && WebAddress.picture(banner.current.image).length > 0
                    ? WebAddress.picture(banner.current.image) : Theme.img("art")
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.colors.overlay }
                GradientStop { position: 0.65; color: "transparent" }
            }
        }
        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacing.xxl
            width: Math.min(parent.width * 0.55, 520)
            spacing: Theme.spacing.m

            Text {
                width: parent.width
                objectName: "bannerTitle"
                text: banner.current ? String(banner.current.title || "") : banner.fallbackTitle
                textFormat: Text.PlainText
                color: Theme.colors.text
                font.family: Theme.fontBlack
                font.weight: Font.Black
                font.pixelSize: Theme.type.headline
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: banner.current ? String(banner.current.text || "")
                      : banner.areaState === "failed" ? banner.errorText : banner.fallbackText
                textFormat: Text.PlainText
                visible: text.length > 0
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.body
                lineHeight: 1.25
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            ActionButton {
                id: actionButton
                objectName: "bannerActionButton"
                width: Math.max(implicitWidth, 168)
                visible: banner.currentAddress.length > 0 && banner.actionText.length > 0
                kind: "secondary"
                text: banner.actionText
                focus: true
                onClicked: banner.actionRequested(banner.current)
            }
            ActionButton {
                visible: banner.current === null && banner.areaState === "failed"
                kind: "secondary"
                text: banner.retryText
                onClicked: banner.retryRequested()
            }
        }
        Spinner {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacing.xl
            visible: banner.areaState === "loading"
            running: visible
        }
        Row {
            visible: banner.banners.length > 1
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacing.xl
            spacing: Theme.spacing.s
            Repeater {
                model: banner.banners.length
                Rectangle {
                    width: index === banner.currentIndex ? 24 : 8
                    height: 8
                    radius: 4
                    color: index === banner.currentIndex ? Theme.colors.accent : Theme.colors.borderStrong
                    Behavior on width { NumberAnimation { duration: Theme.motion.normal } }
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: banner.currentIndex = index }
                }
            }
        }
    }
}
