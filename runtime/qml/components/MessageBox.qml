import QtQuick 2.15
import QtQuick.Window 2.15

// The launcher's modal warning box: a caption, a text and an OK button. Enter, Return and
// Escape close it as OK does.
Window {
    id: box
    property string caption: ""
    property string text: ""
    signal accepted()
    readonly property var geometry: Theme.windows.messageBox || ({})

    title: caption
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    // Never larger than the screen's available area, less the frame the system draws.
    readonly property int roomWidth: Math.min(Screen.width, Screen.desktopAvailableWidth) - 16
    readonly property int roomHeight: Math.min(Screen.height, Screen.desktopAvailableHeight) - 40
    width: Math.min(Math.max(geometry.width || 420, content.implicitWidth), roomWidth)
    height: Math.min(Math.max(geometry.height || 200, content.implicitHeight + 2 * Theme.spacing.xl), roomHeight)
    minimumWidth: Math.min(geometry.minimumWidth || 340, roomWidth)
    minimumHeight: Math.min(geometry.minimumHeight || 170, roomHeight)
    color: Theme.colors.surface

    onAccepted: close()
    // Centred on its screen before it is shown.
    Component.onCompleted: {
        x = Screen.virtualX + Math.max(0, (roomWidth + 16 - width) / 2)
        y = Screen.virtualY + Math.max(0, (roomHeight + 40 - height) / 2)
    }

    FocusScope {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacing.xl
        implicitHeight: header.height + Theme.spacing.m + body.implicitHeight + Theme.spacing.xl + okButton.height
        focus: true
        Keys.onEscapePressed: box.accepted()

        Row {
            id: header
            width: parent.width
            spacing: Theme.spacing.m
            Image {
                id: icon
                objectName: "messageIcon"
                width: Theme.size.icon + 4
                height: width
                sourceSize: Qt.size(width, height)
                source: Theme.img("warning")
            }
            Text {
                width: parent.width - icon.width - parent.spacing
                text: box.caption
                anchors.verticalCenter: icon.verticalCenter
                color: Theme.colors.text
                font.family: Theme.fontBold
                font.weight: Font.Bold
                font.pixelSize: Theme.type.subtitle
                elide: Text.ElideRight
            }
        }
        Text {
            id: body
            objectName: "messageText"
            anchors.top: header.bottom
            anchors.topMargin: Theme.spacing.m
            width: parent.width
            text: box.text
            color: Theme.colors.textMuted
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.body
            lineHeight: 1.25
            wrapMode: Text.Wrap
        }
        ActionButton {
            id: okButton
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: qsTr("OK") + Theme.tr()
            focus: true
            onClicked: box.accepted()
        }
    }
}
