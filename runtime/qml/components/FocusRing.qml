import QtQuick 2.15

// Keyboard focus outline drawn just outside its parent.
Rectangle {
    property bool shown: false
    property real cornerRadius: Theme.radius.m
    anchors.fill: parent
    anchors.margins: -(Theme.size.focusWidth + 1)
    radius: cornerRadius + Theme.size.focusWidth + 1
    color: "transparent"
    border.width: Theme.size.focusWidth
    border.color: Theme.colors.focus
    visible: shown
}
