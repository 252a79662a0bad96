import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/Format.js" as Format

// "Uninstall game": names the folder and its size on disk, asks for confirmation, shows the
// progress of the removal and closes when the game is gone. A folder the launcher must not
// delete is explained instead.
Popup {
    id: dialog
    objectName: "uninstallDialog"
    readonly property var uninstaller: typeof UninstallManager !== "undefined" ? UninstallManager : null
    // "checking", "confirm", "removing" or "refused"
    property string stage: "checking"
    property string folder: ""
    property real bytesOnDisk: 0
    property string refusal: ""
    property bool sawFinished: false

    function start() {
        stage = "checking"
        refusal = ""
        folder = ""
        sawFinished = false
        open()
        if (uninstaller)
            uninstaller.checkGameFolder()
    }

    function confirm() {
        if (stage !== "confirm" || !uninstaller)
            return
        stage = "removing"
        uninstaller.startUninstalAsync()
    }

    function refusalText(reason) {
        switch (reason) {
        case "empty": return qsTr("No game folder is set, so there is nothing to uninstall.")
        case "root": return qsTr("The game folder is the root of a drive. The launcher will not delete it.")
        case "home": return qsTr("The game folder is your home folder or contains it. The launcher will not delete it.")
        case "launcher": return qsTr("The game folder contains the launcher itself. The launcher will not delete it.")
        case "link": return qsTr("The game folder is a symbolic link. The launcher will not delete anything through it.")
        case "busy": return qsTr("A download is running. Wait until it ends, then uninstall.")
        case "unreadable": return qsTr("The game folder cannot be read. Nothing was deleted.")
        default: return qsTr("No installed game was found in this folder, so nothing was deleted.")
        }
    }

    Connections {
        target: dialog.uninstaller
        ignoreUnknownSignals: true
        function onGameFolderChecked(folder, bytesOnDisk, refusal) {
            if (dialog.stage !== "checking")
                return
            dialog.folder = folder
            dialog.bytesOnDisk = bytesOnDisk
            dialog.refusal = refusal
            dialog.stage = refusal.length > 0 ? "refused" : "confirm"
        }
        function onUninstallRefused(refusal) {
            dialog.refusal = refusal
            dialog.stage = "refused"
        }
        function onUninstallStateChanged(state) {
            if (dialog.stage !== "removing")
                return
            if (state === 4)  // finished: the game is gone
                dialog.sawFinished = true
            else if (state === 0 && dialog.sawFinished)
                dialog.close()
        }
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(560, parent ? parent.width * 0.9 : 560)
    modal: true
    focus: true
    padding: Theme.spacing.xl
    closePolicy: stage === "removing" ? Popup.NoAutoClose : Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.overlay }
    background: Rectangle {
        radius: Theme.radius.l
        color: Theme.colors.surface
        border.width: Theme.size.borderWidth
        border.color: Theme.colors.border
    }

    onOpened: cancelButton.forceActiveFocus()

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight
        Keys.onReturnPressed: dialog.confirm()
        Keys.onEnterPressed: dialog.confirm()

        Column {
            id: column
            width: parent.width
            spacing: Theme.spacing.l

            Text {
                width: parent.width
                text: qsTr("Uninstall Orv") + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontBlack
                font.weight: Font.Black
                font.pixelSize: Theme.type.title
                elide: Text.ElideRight
            }
            Text {
                objectName: "uninstallText"
                width: parent.width
                text: (dialog.stage === "checking" ? qsTr("Looking at the game folder\u2026")
                       : dialog.stage === "refused" ? dialog.refusalText(dialog.refusal)
                       : dialog.stage === "removing" ? qsTr("Deleting the game files\u2026 %1%").arg(dialog.uninstaller ? dialog.uninstaller.progress : 0)
                       : qsTr("Every file in %1 will be deleted (%2 on disk). Your launcher settings stay as they are.")
                             .arg(dialog.folder).arg(Format.bytes(dialog.bytesOnDisk))) + Theme.tr()
                color: dialog.stage === "refused" ? Theme.colors.danger : Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.body
                lineHeight: 1.2
                wrapMode: Text.WrapAnywhere
            }
            ProgressBarView {
                width: parent.width
                visible: dialog.stage === "removing" || dialog.stage === "checking"
                indeterminate: dialog.stage === "checking"
                value: dialog.uninstaller ? dialog.uninstaller.progress : 0
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing.m
                visible: dialog.stage !== "removing"
                ActionButton {
                    id: cancelButton
                    kind: "secondary"
                    text: (dialog.stage === "refused" ? qsTr("Close") : qsTr("Cancel")) + Theme.tr()
                    onClicked: dialog.close()
                }
                ActionButton {
                    objectName: "confirmUninstallButton"
                    kind: "danger"
                    visible: dialog.stage === "confirm" || dialog.stage === "checking"
                    enabled: dialog.stage === "confirm"
                    text: qsTr("Uninstall") + Theme.tr()
                    onClicked: dialog.confirm()
                }
            }
        }
    }
}
