import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "../components"

// The system's folder chooser for the game folder; reports a local path, never an address.
FileDialog {
    id: dialog
    signal folderChosen(string path)

    title: qsTr("Choose the game folder") + Theme.tr()
    selectFolder: true
    selectExisting: true

    function openAt(path) {
        if (path && path.length > 0)
            folder = localPathToUrl(path)
        open()
    }

    function localPathToUrl(path) {
        var forward = path.replace(/\\/g, "/")
        return "file://" + (forward.charAt(0) === "/" ? "" : "/") + forward
    }

    function urlToLocalPath(url) {
        var text = decodeURIComponent(url.toString().replace(/^file:\/\//, ""))
        // "file:///C:/Games" names C:/Games on Windows.
        return /^\/[A-Za-z]:/.test(text) ? text.substring(1) : text
    }

    onAccepted: dialog.folderChosen(urlToLocalPath(fileUrl))
}
