import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// A question with two answers inside the main window. Enter takes the first answer,
// Escape the second; both close the dialog.
Popup {
    id: dialog
    property string title: ""
    property string text: ""
    property string acceptText: ""
    property string rejectText: ""
    property string acceptKind: "primary"
    signal accepted()
    signal rejected()

    function accept() {
        if (!opened)
            return
        close()
        accepted()
    }
    function reject() {
        if (!opened)
            return
        close()
        rejected()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(480, parent ? parent.width * 0.9 : 480)
    modal: true
    focus: true
    padding: Theme.spacing.xl
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: Theme.colors.overlay }
    background: Rectangle {
        radius: Theme.radius.l
        color: Theme.colors.surface
        border.width: Theme.size.borderWidth
        border.color: Theme.colors.border
    }

    onOpened: acceptButton.forceActiveFocus()

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight
        Keys.onEscapePressed: dialog.reject()
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing.l
            Text {
                width: parent.width
                text: dialog.title
                color: Theme.colors.text
                font.family: Theme.fontBold
                font.weight: Font.Bold
                font.pixelSize: Theme.type.subtitle
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: dialog.text
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.body
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing.m
                ActionButton {
                    kind: "secondary"
                    text: dialog.rejectText
                    onClicked: dialog.reject()
                }
                ActionButton {
                    id: acceptButton
                    kind: dialog.acceptKind
                    text: dialog.acceptText
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
