import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/Format.js" as Format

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
    // Asks what installing into the folder needs; the window answers through showMeasurement.
    signal measureRequested(string folder)

    // What the chosen folder needs, in bytes (-1 = unknown), as the downloader measured it.
    property bool measuring: false
    property real downloadBytes: -1
    property real diskBytes: -1
    property real freeBytes: -1
    property bool measureFailed: false
    readonly property bool spaceShort: !measuring && diskBytes >= 0 && freeBytes >= 0 && diskBytes > freeBytes
    readonly property bool canInstall: folderField.text.trim().length > 0 && !measuring && !spaceShort

    function showMeasurement(path, download, disk, free, error) {
        if (path !== folderField.text.trim())
            return  // an answer for a folder the player has left
        downloadBytes = download
        diskBytes = disk
        freeBytes = free
        measureFailed = error.length > 0
        measuring = false
    }

    // Measured once the player stops typing; a measurement takes a round trip to the server.
    Timer {
        id: measureDelay
        interval: 400
        onTriggered: dialog.measureRequested(folderField.text.trim())
    }
    function remeasure() {
        measuring = folderField.text.trim().length > 0
        downloadBytes = diskBytes = freeBytes = -1
        measureFailed = false
        if (measuring)
            measureDelay.restart()
        else
            measureDelay.stop()
    }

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

    onOpened: {
        folderField.forceActiveFocus()
        remeasure()
    }

    function accept() {
        // Enter in the field and a click may both arrive while the popup closes.
        if (opened && canInstall) {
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
                    onTextChanged: {
                        dialog.folderEdited(text.trim())
                        if (dialog.opened)
                            dialog.remeasure()
                    }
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
            Text {
                id: measureText
                objectName: "installMeasure"
                width: parent.width
                visible: text.length > 0
                text: (dialog.measuring ? qsTr("Checking the download size\u2026")
                       : dialog.spaceShort ? qsTr("Not enough free space: the game needs %1 on this disk and %2 is free. Free some space or choose another folder.")
                                             .arg(Format.bytes(dialog.diskBytes)).arg(Format.bytes(dialog.freeBytes))
                       : dialog.measureFailed ? (dialog.freeBytes >= 0
                                                 ? qsTr("The download size could not be checked; %1 is free on this disk. The space is checked again before anything is written.").arg(Format.bytes(dialog.freeBytes))
                                                 : qsTr("The download size could not be checked. The space is checked again before anything is written."))
                       : dialog.diskBytes >= 0 ? qsTr("Download: %1 \u00b7 Disk space needed: %2 \u00b7 Free: %3")
                                                 .arg(Format.bytes(dialog.downloadBytes)).arg(Format.bytes(dialog.diskBytes)).arg(Format.bytes(dialog.freeBytes))
                       : "") + Theme.tr()
                color: dialog.spaceShort ? Theme.colors.danger : Theme.colors.textMuted
                font.family: Theme.fontRegular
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
                    enabled: dialog.canInstall
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
