import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/Format.js" as Format

// Bottom bar: the game's state or the progress of an install, update or repair, and the
// game action button. gameAction is "install", "update", "resume", "repair", "retry" or "play".
Rectangle {
    id: footer
    property string gameAction: "install"
    property bool actionInProgress: false
    property bool paused: false
    // The progress area also shows a job that is not running but waits to be resumed.
    property bool jobShown: actionInProgress
    // The downloader lost the content server and is reconnecting: its attempt (0 while a
    // transfer only stalls) of the attempts it makes before the job fails.
    property bool connectionLost: false
    property int reconnectAttempt: 0
    property int reconnectAttempts: 0
    // A second button that starts the installed game (when its update could not be checked).
    property bool playOffered: false
    property int progress: 0
    property string phase: ""
    property real loadedSize: 0
    property real totalSize: 0
    property real loadingSpeed: 0
    property string statusText: ""
    property string versionText: ""
    // A failed job or game start: what went wrong, and the label of the button that tries again.
    property string errorTitle: ""
    property string errorText: ""
    property string retryLabel: ""
    // The job that runs: "install", "update" or "repair" (empty when not known).
    property string runningJob: ""
    property alias actionButton: actionButton
    signal actionRequested(string action)
    signal pauseRequested()
    signal resumeRequested()
    signal stopRequested()
    signal playRequested()

    // The downloader names its phases in English; the known ones are shown in the interface language.
    function phaseLabel(phase) {
        switch (phase) {
        case "Checking files": return qsTr("Checking files")
        case "Downloading": return qsTr("Downloading")
        case "Verifying": return qsTr("Verifying")
        case "Applying": return qsTr("Applying")
        default: return phase
        }
    }

    readonly property real secondsLeft: loadingSpeed > 0 && !connectionLost ? Math.max(0, totalSize - loadedSize) / loadingSpeed : -1

    implicitHeight: Theme.size.footerHeight
    color: Theme.colors.surface

    Rectangle {
        width: parent.width
        height: Theme.size.borderWidth
        color: Theme.colors.border
    }

    // Idle: what the player can do next.
    Column {
        id: idleArea
        visible: !footer.jobShown
        anchors.left: parent.left
        anchors.right: playButton.visible ? playButton.left : actionButton.left
        anchors.leftMargin: Theme.spacing.xl
        anchors.rightMargin: Theme.spacing.xl
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.xs
        Text {
            width: parent.width
            text: footer.errorTitle.length > 0 ? footer.errorTitle : footer.statusText
            color: footer.errorTitle.length > 0 ? Theme.colors.danger : Theme.colors.text
            font.family: Theme.fontBold
            font.weight: Font.Bold
            font.pixelSize: Theme.type.bodyLarge
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            visible: footer.errorText.length > 0
            text: footer.errorText
            color: Theme.colors.text
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.small
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            visible: footer.versionText.length > 0 && footer.errorText.length === 0
            text: qsTr("Launcher version %1").arg(footer.versionText) + Theme.tr()
            color: Theme.colors.textMuted
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.small
            elide: Text.ElideRight
        }
    }

    // Working: phase, bar, figures and the controls of the running job.
    Item {
        id: progressArea
        visible: footer.jobShown
        anchors.left: parent.left
        anchors.right: actionButton.left
        anchors.leftMargin: Theme.spacing.xl
        anchors.rightMargin: Theme.spacing.xl
        anchors.verticalCenter: parent.verticalCenter
        height: progressColumn.implicitHeight

        Column {
            id: progressColumn
            anchors.left: parent.left
            anchors.right: controls.left
            anchors.rightMargin: Theme.spacing.l
            spacing: Theme.spacing.s

            Item {
                width: parent.width
                height: phaseText.implicitHeight
                Text {
                    id: phaseText
                    objectName: "jobPhaseText"
                    anchors.left: parent.left
                    anchors.right: percentText.left
                    anchors.rightMargin: Theme.spacing.m
                    text: footer.paused || !footer.actionInProgress ? qsTr("Paused") + Theme.tr()
                                        : footer.connectionLost ? (footer.reconnectAttempt > 0
                                                                   ? qsTr("Connection lost, reconnecting (attempt %1 of %2)\u2026").arg(footer.reconnectAttempt).arg(footer.reconnectAttempts)
                                                                   : qsTr("Connection lost, reconnecting\u2026")) + Theme.tr()
                                        : footer.phase.length > 0 ? footer.phaseLabel(footer.phase) + Theme.tr()
                                                                 : qsTr("Preparing\u2026") + Theme.tr()
                    color: Theme.colors.text
                    font.family: Theme.fontBold
                    font.weight: Font.Bold
                    font.pixelSize: Theme.type.body
                    elide: Text.ElideRight
                }
                Text {
                    id: percentText
                    anchors.right: parent.right
                    text: footer.progress + "%"
                    color: Theme.colors.accent
                    font.family: Theme.fontBold
                    font.weight: Font.Bold
                    font.pixelSize: Theme.type.body
                }
            }
            ProgressBarView {
                id: progressBar
                width: parent.width
                value: footer.progress
                indeterminate: footer.totalSize <= 0 && !footer.paused && footer.actionInProgress
            }
            Row {
                width: parent.width
                spacing: Theme.spacing.l
                clip: true
                Text {
                    id: sizeText
                    visible: footer.totalSize > 0
                    text: qsTr("%1 of %2").arg(Format.bytes(footer.loadedSize)).arg(Format.bytes(footer.totalSize)) + Theme.tr()
                    color: Theme.colors.textMuted
                    font.family: Theme.fontRegular
                    font.pixelSize: Theme.type.small
                }
                Text {
                    id: speedText
                    objectName: "jobSpeedText"
                    visible: footer.loadingSpeed > 0 && !footer.paused && !footer.connectionLost && footer.actionInProgress
                    text: Format.speed(footer.loadingSpeed) + Theme.tr()
                    color: Theme.colors.textMuted
                    font.family: Theme.fontRegular
                    font.pixelSize: Theme.type.small
                }
                Text {
                    id: timeLeftText
                    objectName: "jobTimeLeftText"
                    visible: footer.secondsLeft > 0 && !footer.paused && !footer.connectionLost && footer.actionInProgress
                    text: qsTr("%1 left").arg(Format.duration(footer.secondsLeft)) + Theme.tr()
                    color: Theme.colors.textMuted
                    font.family: Theme.fontRegular
                    font.pixelSize: Theme.type.small
                }
            }
        }

        Row {
            id: controls
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing.s
            IconButton {
                id: pauseButton
                visible: !footer.paused && footer.actionInProgress
                glyph: "pause"
                text: qsTr("Pause") + Theme.tr()
                onClicked: footer.pauseRequested()
            }
            IconButton {
                id: resumeButton
                visible: footer.paused || !footer.actionInProgress
                glyph: "play"
                text: qsTr("Resume") + Theme.tr()
                onClicked: footer.resumeRequested()
            }
            IconButton {
                id: stopButton
                visible: footer.actionInProgress
                glyph: "stop"
                text: qsTr("Stop") + Theme.tr()
                onClicked: footer.stopRequested()
            }
        }
    }

    ActionButton {
        id: playButton
        objectName: "offlinePlayButton"
        visible: footer.playOffered && !footer.jobShown
        anchors.right: actionButton.left
        anchors.rightMargin: Theme.spacing.m
        anchors.verticalCenter: parent.verticalCenter
        kind: "secondary"
        large: true
        text: qsTr("Play") + Theme.tr()
        onClicked: footer.playRequested()
    }

    ActionButton {
        id: actionButton
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing.xl
        anchors.verticalCenter: parent.verticalCenter
        // Grows with a longer label, up to a third of the footer; beyond that the label wraps.
        width: Math.min(Math.max(Theme.size.actionButtonWidth, implicitWidth), footer.width / 3)
        large: true
        enabled: !footer.actionInProgress || footer.paused
        text: {
            var tr = Theme.tr()
            if (footer.paused)
                return qsTr("Resume") + tr
            if (footer.actionInProgress) {
                switch (footer.runningJob) {
                case "install": return qsTr("Installing\u2026") + tr
                case "update": return qsTr("Updating\u2026") + tr
                case "repair": return qsTr("Repairing\u2026") + tr
                default: return qsTr("Working\u2026") + tr
                }
            }
            switch (footer.gameAction) {
            case "retry": return footer.retryLabel.length > 0 ? footer.retryLabel : qsTr("Retry") + tr
            case "update": return qsTr("Update") + tr
            case "resume": return qsTr("Resume") + tr
            case "repair": return qsTr("Repair") + tr
            case "play": return qsTr("Play") + tr
            default: return qsTr("Install") + tr
            }
        }
        onClicked: footer.actionRequested(footer.paused ? "resume" : footer.gameAction)
    }
}
