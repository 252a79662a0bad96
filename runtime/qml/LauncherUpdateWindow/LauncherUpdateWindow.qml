import QtQuick 2.15
import Quillon.com 1.0
import "../components"

// The first window of every run: looks for a newer launcher and shows the download of one.
// The window goes on to the login window when there is nothing to do; when an update cannot
// be verified, downloaded or unpacked it says so and lets the player go on with this launcher.
AppWindow {
    id: window
    styleKey: "update"
    title: qsTr("Orv Launcher \u2014 Update") + Theme.tr()

    // Made once the window has shown its first frame: the network layer's start-up (proxy and
    // bearer plugins, TLS) would otherwise delay the first picture of the launcher.
    property QtObject updater: null
    readonly property string updaterPhase: updater ? updater.phase : ""
    property string statusText: (updaterPhase === "Downloading" ? qsTr("Downloading the launcher update\u2026")
                                 : updaterPhase === "Unpacking" ? qsTr("Unpacking the launcher update\u2026")
                                 : qsTr("Checking for launcher updates\u2026")) + Theme.tr()
    // -1 while nothing is known; a server that sends no length gives a negative value too.
    property int progress: updaterPhase ? updater.progress : -1
    property int failure: -1
    property string errorText: failureText(failure) + Theme.tr()
    readonly property string versionText: typeof LauncherManager !== "undefined" && LauncherManager !== null
                                          ? LauncherManager.version : ""

    signal retryRequested()

    function failureText(kind) {
        switch (kind) {
        case LauncherUpdater.NotVerified:
            return qsTr("The launcher update could not be verified. You can go on with this version.")
        case LauncherUpdater.DownloadFailed:
            return qsTr("The launcher update could not be downloaded. You can go on with this version.")
        case LauncherUpdater.UnpackFailed:
            return qsTr("The launcher update could not be unpacked. You can go on with this version.")
        case LauncherUpdater.UpdaterNotStarted:
            return qsTr("The launcher update could not be installed. You can go on with this version.")
        }
        return ""
    }

    function proceed() {
        if (typeof WindowController === "undefined" || WindowController === null)
            return
        // A remembered session (a saved token and remember-me) skips the login window.
        var remembered = typeof Settings !== "undefined" && Settings !== null
                && Settings.rememberMe() && Settings.token().length > 0
        if (remembered)
            WindowController.openMainWindow()
        else
            WindowController.openLoginWindow()
    }

    property bool upToDate: false
    onUpToDateChanged: if (upToDate && !logoTimer.running) proceed()

    Component {
        id: updaterComponent
        LauncherUpdater {
            onCheckingFinished: if (!needUpdate) window.upToDate = true
            onUpdateFailed: window.failure = failure
        }
    }
    function startUpdater() {
        if (updater !== null)
            return
        updater = updaterComponent.createObject(window)
        updater.checkUpdates()
    }
    // Set by the window controller once the first frame is out.
    property bool firstFrameShown: false
    onFirstFrameShownChanged: startUpdater()
    // A window that is never drawn (hidden, on no screen) still checks.
    Timer {
        interval: 500
        running: true
        onTriggered: window.startUpdater()
    }
    // The logo stays for a moment even when the answer comes at once, so the window never flickers.
    Timer {
        id: logoTimer
        interval: 1000
        running: true
        onTriggered: if (window.upToDate) window.proceed()
    }
    onRetryRequested: {
        failure = -1
        if (updater)
            updater.checkUpdates()
        else
            startUpdater()
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.spacing.xxl
        focus: true
        Keys.onEscapePressed: if (window.errorText.length > 0 && typeof WindowController !== "undefined") WindowController.exit()
        Keys.onReturnPressed: if (window.errorText.length > 0) window.proceed()
        Keys.onEnterPressed: if (window.errorText.length > 0) window.proceed()

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.spacing.l

            Image {
                id: logo
                anchors.horizontalCenter: parent.horizontalCenter
                width: 88
                height: 88
                sourceSize: Qt.size(width, height)
                // Asked for once the first frame is out and decoded on the picture thread: that
                // thread's start and its loading of the picture libraries (SVG brings the widget
                // libraries) took the first frame about 2 ms longer. The logo shows a frame later.
                source: window.firstFrameShown ? Theme.img("logo") : ""
                asynchronous: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("ORV") + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontBlack
                font.weight: Font.Black
                font.pixelSize: Theme.type.headline
                font.letterSpacing: 6
            }
            Item { width: 1; height: Theme.spacing.xs }
            Text {
                id: statusLine
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: window.errorText.length > 0 ? window.errorText : window.statusText
                color: window.errorText.length > 0 ? Theme.colors.danger : Theme.colors.textMuted
                font.family: Theme.fontMedium
                font.weight: Font.Medium
                font.pixelSize: Theme.type.body
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ProgressBarView {
                id: progressBar
                visible: window.errorText.length === 0
                width: Math.min(parent.width, 360)
                anchors.horizontalCenter: parent.horizontalCenter
                indeterminate: window.progress < 0
                value: Math.max(0, window.progress)
            }
            // Made only when the update fails: the first picture of the launcher waits for no
            // buttons, no controls library and no button font.
            Loader {
                id: errorActions
                active: window.errorText.length > 0
                visible: active
                focus: active
                anchors.horizontalCenter: parent.horizontalCenter
                source: "UpdateFailureActions.qml"
            }
            Connections {
                target: errorActions.item
                function onContinueChosen() { window.proceed() }
                function onRetryChosen() { window.retryRequested() }
                function onQuitChosen() { if (typeof WindowController !== "undefined") WindowController.exit() }
            }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing.xxl - Theme.spacing.m
        visible: window.versionText.length > 0
        text: qsTr("Version %1").arg(window.versionText) + Theme.tr()
        color: Theme.colors.textDisabled
        font.family: Theme.fontRegular
        font.pixelSize: Theme.type.caption
    }
}
