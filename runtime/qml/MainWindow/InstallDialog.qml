import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// Asked before the first install: where the game files go. A folder that already holds the
// game is taken over as it is, so a player never downloads the game twice.
Popup {
    id: dialog
    property alias folder: folderField.text
    property bool existingGame: false
    signal installRequested(string folder)
    signal browseRequested()

    // Re-checks the chosen folder for an installed game; the window answers through existingGame.
    signal folderEdited(string folder)

    anchors.centerIn: Overlay.overlay
    width: Math.min(560, parent ? parent.width * 0.9 : 560)
    modal: true
    focus: true
    padding: Theme.spacing.xl
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.overlay }
    background: Rectangle {
        radius: Theme.radius.l
        color: Theme.colors.surface
        border.width: Theme.size.borderWidth
        border.color: Theme.colors.border
    }

    onOpened: folderField.forceActiveFocus()

    function accept() {
        // Enter in the field and a click may both arrive while the popup closes.
        if (opened && folderField.text.trim().length > 0) {
            dialog.installRequested(folderField.text.trim())
            dialog.close()
        }
    }

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing.l

            Text {
                width: parent.width
                text: qsTr("Install Orv") + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontBlack
                font.weight: Font.Black
                font.pixelSize: Theme.type.title
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: qsTr("Choose the folder for the game files. If the game is already on this computer, choose its folder and the launcher will use it.") + Theme.tr()
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.body
                lineHeight: 1.2
                wrapMode: Text.Wrap
            }
            Row {
                width: parent.width
                spacing: Theme.spacing.s
                InputField {
                    id: folderField
                    width: parent.width - browseButton.width - parent.spacing
                    label: qsTr("Game folder") + Theme.tr()
                    errorText: text.trim().length === 0 ? qsTr("Choose a folder for the game.") + Theme.tr() : ""
                    onTextChanged: dialog.folderEdited(text.trim())
                    onAccepted: dialog.accept()
                }
                IconButton {
                    id: browseButton
                    anchors.bottom: parent.bottom
                    iconName: "folder"
                    text: qsTr("Choose folder") + Theme.tr()
                    onClicked: dialog.browseRequested()
                }
            }
            Text {
                width: parent.width
                visible: dialog.existingGame
                text: qsTr("The game is already installed in this folder. The launcher will check its files and use it.") + Theme.tr()
                color: Theme.colors.success
                font.family: Theme.fontMedium
                font.weight: Font.Medium
                font.pixelSize: Theme.type.small
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing.m
                ActionButton {
                    kind: "secondary"
                    text: qsTr("Cancel") + Theme.tr()
                    onClicked: dialog.close()
                }
                ActionButton {
                    text: dialog.existingGame ? qsTr("Use this folder") + Theme.tr() : qsTr("Install") + Theme.tr()
                    enabled: folderField.text.trim().length > 0
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
