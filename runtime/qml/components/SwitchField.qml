import QtQuick 2.15
import QtQuick.Controls 2.15

// An on/off switch with its label on the left and an optional hint below the label.
Switch {
    id: control
    property string hint: ""
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    spacing: Theme.spacing.m
    font.family: Theme.fontMedium
    font.weight: Font.Medium
    font.pixelSize: Theme.type.body
    // Screen readers know no switch role: an on/off control is a check box to them.
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: hint

    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 22
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? Theme.colors.accent : Theme.colors.progressTrack
        border.width: control.checked ? 0 : Theme.size.borderWidth
        border.color: control.hovered ? Theme.colors.borderStrong : Theme.colors.border
        opacity: control.enabled ? 1 : 0.4
        Behavior on color { ColorAnimation { duration: Theme.motion.fast } }
        Rectangle {
            width: 16; height: 16; radius: 8
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? Theme.colors.onAccent : Theme.colors.textMuted
            Behavior on x { NumberAnimation { duration: Theme.motion.fast } }
        }
        FocusRing { shown: control.visualFocus; cornerRadius: height / 2 }
    }

    contentItem: Column {
        rightPadding: control.indicator.width + control.spacing
        spacing: Theme.spacing.xxs
        Text {
            text: control.text
            width: parent.width - parent.rightPadding
            font: control.font
            color: control.enabled ? Theme.colors.text : Theme.colors.textDisabled
            wrapMode: Text.Wrap
        }
        Text {
            visible: control.hint.length > 0
            text: control.hint
            width: parent.width - parent.rightPadding
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.small
            color: Theme.colors.textMuted
            wrapMode: Text.Wrap
        }
    }
}
