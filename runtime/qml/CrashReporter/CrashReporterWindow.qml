import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/Format.js" as Format

// The crash reporter's window: tells the player that the launcher closed unexpectedly, shows
// what would be sent and lets them send it, or not, and start the launcher again.
// Driven by the CrashReport object of the crash reporter program.
AppWindow {
    id: window
    styleKey: "crashReporter"
    title: qsTr("Orv Launcher crash report") + Theme.tr()

    readonly property string state: CrashReport.state
    readonly property bool finished: state === "sent" || state === "discarded" || state === "failed"
                                     || state === "refused" || !CrashReport.canSend

    function statusText() {
        switch (state) {
        case "sending": return qsTr("Sending the report\u2026")
        case "sent": return CrashReport.reportId.length > 0
                            ? qsTr("Thank you! The report was sent (number %1).").arg(CrashReport.reportId)
                            : qsTr("Thank you! The report was sent.")
        case "discarded": return qsTr("The report was deleted without sending.")
        case "failed": return qsTr("The report could not be sent. It is kept and will be sent the next time the launcher starts.")
        case "refused":
            return CrashReport.refusal === "missing"
                    ? qsTr("The crash report could not be found, so there is nothing to send.")
                    : qsTr("This file is not a crash report of this launcher and will not be sent.")
        }
        if (!CrashReport.canSend)
            return qsTr("Crash reports cannot be sent from this installation. The report stays in the launcher's \"crashes\" folder.")
        return ""
    }

    Item {
        anchors.fill: parent
        anchors.margins: Theme.spacing.xxl
        focus: true
        Keys.onEscapePressed: CrashReport.close()

        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.l

            Text {
                objectName: "headline"
                width: parent.width
                text: qsTr("The launcher closed unexpectedly") + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontBold
                font.pixelSize: Theme.type.title
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                visible: window.state !== "refused"
                text: qsTr("A crash report was saved. Sending it helps us find and fix the problem.") + Theme.tr()
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.body
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "details"
                width: parent.width
                visible: window.state !== "refused"
                text: qsTr("Report size: %1").arg(Format.bytes(CrashReport.dumpSize)) + "\n"
                      + qsTr("Launcher version: %1").arg(CrashReport.launcherVersion) + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.body
                wrapMode: Text.Wrap
            }
            InputField {
                id: commentField
                width: parent.width
                visible: CrashReport.canSend && window.state === "ready"
                label: qsTr("What were you doing when it happened? (optional)") + Theme.tr()
                input.maximumLength: 2000
            }
            CheckField {
                id: restartBox
                text: qsTr("Restart the launcher") + Theme.tr()
                checked: CrashReport.restartLauncher
                onToggled: CrashReport.restartLauncher = checked
            }
            Text {
                objectName: "status"
                width: parent.width
                visible: text.length > 0
                text: window.statusText() + Theme.tr()
                color: window.state === "sent" ? Theme.colors.success
                       : (window.state === "failed" || window.state === "refused") ? Theme.colors.danger
                       : Theme.colors.text
                font.family: Theme.fontMedium
                font.pixelSize: Theme.type.body
                wrapMode: Text.Wrap
            }
            Row {
                id: buttonRow
                readonly property real buttonWidth: (width - spacing) / 2
                spacing: Theme.spacing.m
                layoutDirection: Qt.RightToLeft
                width: parent.width

                ActionButton {
                    objectName: "sendButton"
                    width: buttonRow.buttonWidth
                    visible: !window.finished
                    text: qsTr("Send report") + Theme.tr()
                    busy: window.state === "sending"
                    enabled: window.state === "ready"
                    onClicked: CrashReport.send(commentField.text)
                }
                ActionButton {
                    objectName: "dontSendButton"
                    width: buttonRow.buttonWidth
                    visible: !window.finished
                    kind: "secondary"
                    text: qsTr("Don't send") + Theme.tr()
                    enabled: window.state === "ready"
                    onClicked: CrashReport.discard()
                }
                ActionButton {
                    objectName: "closeButton"
                    width: buttonRow.buttonWidth
                    visible: window.finished
                    text: qsTr("Close") + Theme.tr()
                    onClicked: CrashReport.close()
                }
            }
        }
    }
}
