import QtQuick 2.15
import QtQuick.Controls 2.15

// A labelled single-line text field. A password field gets a button that shows the text.
// "accepted" comes with Enter or Return; a non-empty errorText marks the field as invalid.
FocusScope {
    id: field
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias validator: input.validator
    property alias inputMethodHints: input.inputMethodHints
    property alias input: input
    property string label: ""
    property bool password: false
    property bool revealed: false
    property string errorText: ""
    signal accepted()

    implicitWidth: 280
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Accessible.name: label

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacing.xs

        Text {
            visible: field.label.length > 0
            text: field.label
            width: parent.width
            wrapMode: Text.Wrap
            color: field.enabled ? Theme.colors.textMuted : Theme.colors.textDisabled
            font.family: Theme.fontMedium
            font.weight: Font.Medium
            font.pixelSize: Theme.type.small
        }

        TextField {
            id: input
            width: parent.width
            focus: true
            implicitHeight: Theme.size.controlHeight
            leftPadding: Theme.spacing.m
            rightPadding: field.password ? revealButton.width + Theme.spacing.s : Theme.spacing.m
            echoMode: field.password && !field.revealed ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            selectByMouse: true
            color: field.enabled ? Theme.colors.text : Theme.colors.textDisabled
            placeholderTextColor: Theme.colors.textDisabled
            selectionColor: Theme.colors.accentSoft
            selectedTextColor: Theme.colors.text
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.body
            onAccepted: field.accepted()
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label.length > 0 ? field.label : input.placeholderText
            Accessible.description: field.errorText

            background: Rectangle {
                radius: Theme.radius.m
                color: field.enabled ? Theme.colors.surface : Theme.colors.background
                border.width: input.activeFocus ? Theme.size.focusWidth : Theme.size.borderWidth
                border.color: field.errorText.length > 0 ? Theme.colors.danger
                              : input.activeFocus ? Theme.colors.focus
                              : input.hovered ? Theme.colors.borderStrong : Theme.colors.border
            }

            IconButton {
                id: revealButton
                visible: field.password
                side: Theme.size.controlHeightSmall
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing.xs
                anchors.verticalCenter: parent.verticalCenter
                iconName: field.revealed ? "eyeOff" : "eye"
                text: field.revealed ? qsTr("Hide password") + Theme.tr() : qsTr("Show password") + Theme.tr()
                focusPolicy: Qt.NoFocus
                background.visible: hovered
                onClicked: field.revealed = !field.revealed
            }
        }

        Text {
            visible: field.errorText.length > 0
            text: field.errorText
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.colors.danger
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.small
        }
    }
}
