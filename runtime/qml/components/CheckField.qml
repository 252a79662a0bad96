import QtQuick 2.15
import QtQuick.Controls 2.15

// A check box with its label; Space toggles it.
CheckBox {
    id: control
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    spacing: Theme.spacing.s
    padding: 0
    font.family: Theme.fontRegular
    font.pixelSize: Theme.type.body
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: Theme.radius.s
        color: control.checked ? (control.hovered ? Theme.colors.accentHover : Theme.colors.accent) : Theme.colors.surface
        border.width: control.checked ? 0 : Theme.size.borderWidth
        border.color: control.hovered ? Theme.colors.borderStrong : Theme.colors.border
        opacity: control.enabled ? 1 : 0.4
        Image {
            anchors.centerIn: parent
            visible: control.checked
            source: visible ? Theme.img("check") : ""
            width: 16; height: 16
            sourceSize: Qt.size(width, height)
        }
        FocusRing { shown: control.visualFocus; cornerRadius: Theme.radius.s }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? Theme.colors.text : Theme.colors.textDisabled
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
