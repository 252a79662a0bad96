import QtQuick 2.15

// A message in the flow of a form, hidden while its text is empty.
Rectangle {
    id: message
    property string text: ""
    visible: text.length > 0
    implicitHeight: visible ? label.implicitHeight + 2 * Theme.spacing.m : 0
    radius: Theme.radius.m
    color: Theme.colors.dangerSoft
    border.width: Theme.size.borderWidth
    border.color: Theme.colors.danger
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Image {
        id: icon
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: Theme.size.iconSmall
        height: width
        sourceSize: Qt.size(width, height)
        source: Theme.img("warning")
    }
    Text {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: Theme.spacing.s
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing.m
        y: Theme.spacing.m
        text: message.text
        wrapMode: Text.Wrap
        color: Theme.colors.text
        font.family: Theme.fontRegular
        font.pixelSize: Theme.type.small
        lineHeight: 1.2
    }
}
