import QtQuick 2.15
import "../components"

// The update window's answers to a failed update. A file of its own, made only when an update
// fails: the controls library and the button font are then not loaded before the window's
// first frame. Its texts belong to the update window's translations.
Row {
    id: actions
    objectName: "updateFailureActions"
    spacing: Theme.spacing.m

    signal continueChosen()
    signal retryChosen()
    signal quitChosen()

    ActionButton {
        text: qsTranslate("LauncherUpdateWindow", "Continue") + Theme.tr()
        focus: true
        onClicked: actions.continueChosen()
    }
    ActionButton {
        kind: "secondary"
        text: qsTranslate("LauncherUpdateWindow", "Try again") + Theme.tr()
        onClicked: actions.retryChosen()
    }
    ActionButton {
        kind: "secondary"
        text: qsTranslate("LauncherUpdateWindow", "Quit") + Theme.tr()
        onClicked: actions.quitChosen()
    }
}
