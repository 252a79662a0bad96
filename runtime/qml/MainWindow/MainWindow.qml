import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"
import "../components/WebAddress.js" as WebAddress

// The launcher's main window: news and banners, the game's install, update, repair and
// start, and the player's settings. The news, banner news and banner groups come from the
// news service through newsFeed.
AppWindow {
    id: window
    styleKey: "main"
    remembersGeometry: true
    title: qsTr("Orv Launcher") + Theme.tr()

    readonly property var manager: typeof LauncherManager !== "undefined" ? LauncherManager : null
    readonly property var settings: typeof Settings !== "undefined" ? Settings : null

    // The interface language's locale, for the dates of the news.
    readonly property string localeName: WebAddress.localeName(settings ? settings.languageCode() + Theme.tr() : "en")
    property string accountName: settings ? settings.login() : ""
    property bool gameInstalled: manager ? manager.gameInstalled : false
    property bool actionInProgress: manager ? manager.actionInProgress : false
    // The game action: "install" before the first install, "update" while an installed game
    // has not been brought up to date in this session (the window starts that at once),
    // "retry" after a failed job or game start, "resume" while a job waits to be resumed,
    // "repair" while an ended job may have left the game damaged, and "play" otherwise.
    property string gameAction: failedJob.length > 0 ? "retry"
                                : jobWaiting ? "resume"
                                : gameDamaged ? "repair"
                                : !gameInstalled ? "install"
                                : !gameUpToDate ? "update" : "play"
    property bool gameDamaged: manager ? manager.gameDamaged : false
    property string unfinishedJob: manager ? manager.unfinishedJob : ""
    // A job started earlier (in this run or the last) that is not running now.
    readonly property bool jobWaiting: unfinishedJob.length > 0 && !actionInProgress
    // The update of an installed game could not be checked: the installed build may be played.
    property bool offline: false
    // Set once the player has chosen to quit while a job runs.
    property bool quitConfirmed: false
    property string runningJob: ""
    // The job that ended well last, until the next one starts: a repair says it is done.
    property string finishedJob: ""
    property string failedJob: ""
    property string jobErrorTitle: ""
    property string jobError: ""
    property bool gameUpToDate: false
    property string gameFolder: settings ? settings.gamePath() : ""
    property bool paused: manager ? manager.paused : false
    property int currentSection: 0

    signal newsItemRequested(var item)
    signal bannerRequested(var item)

    onNewsItemRequested: newsArticle.show(item)
    onBannerRequested: newsFeed.openAction(item.action)

    NewsFeed {
        id: newsFeed
        objectName: "newsFeed"
    }
    signal uninstallRequested()
    signal signOutRequested()

    onUninstallRequested: uninstallDialog.start()

    function startAction(action) {
        if (!manager)
            return
        if (action === "retry")
            action = failedJob
        if (action === "resume") {
            if (manager.actionInProgress) {
                manager.resumeLoad()
                return
            }
            action = unfinishedJob.length > 0 ? unfinishedJob : "update"
        }
        failedJob = ""
        jobError = ""
        offline = false
        finishedJob = ""
        if (action === "play") {
            manager.startGame()
            return
        }
        // The first install asks where the game goes, unless a folder was chosen before.
        if (action === "install" && !isAbsolutePath(settings ? settings.gamePath() : "")) {
            installDialog.folder = manager.proposedGamePath()
            installDialog.open()
            return
        }
        runningJob = action
        manager.startLoad(action === "repair")
    }

    function isAbsolutePath(path) {
        return /^([A-Za-z]:)?[\\/]/.test(path)
    }

    // Takes a folder the player chose: a folder that holds the game becomes the installed
    // game, any other becomes the place of the next install.
    function useGameFolder(path) {
        if (!manager || path.length === 0)
            return
        // A failure in the folder before says nothing about this one.
        failedJob = ""
        jobError = ""
        offline = false
        gameFolder = path
        if (manager.locateGame(path)) {
            var clientName = typeof ConfigManager !== "undefined" ? ConfigManager.clientFilename() : ""
            manager.setGameFilePath(path + "/" + clientName)
            gameUpToDate = false
        } else {
            manager.setGamePath(path)
            if (gameInstalled)
                manager.gemeIsUninstalled()
        }
    }

    // A job that took a while ends while the player is elsewhere: tell them on the desktop.
    function notifyIfAway(title, text) {
        if (manager && !window.active && manager.jobSeconds() >= 60)
            manager.notifyDesktop(title, text)
    }

    function reportFailure(title, message, job) {
        if (manager && manager.unfinishedJob.length > 0)
            notifyIfAway(title, message)
        jobErrorTitle = title
        jobError = message
        failedJob = job
        footer.actionButton.forceActiveFocus()
    }

    Connections {
        target: window.manager
        ignoreUnknownSignals: true
        function onLoadingFinished() {
            window.notifyIfAway(qsTr("The game is ready to play"), "")
            window.gameUpToDate = true
            window.finishedJob = window.runningJob
            window.runningJob = ""
            // Enter now starts the game.
            footer.actionButton.forceActiveFocus()
        }
        function onLoadingFailed(errorMsg) {
            var job = window.runningJob.length > 0 ? window.runningJob : (window.gameInstalled ? "update" : "install")
            window.runningJob = ""
            var unreachable = window.manager.isConnectionFailure(errorMsg)
            var lost = window.manager.isConnectionLoss(errorMsg)
            var lostText = qsTr("The connection to the content server was lost and could not be restored. Check your internet connection and press Retry: the download goes on from where it stopped.")
            // Without a connection an intact installed game can still be played.
            // An update changes the installed files only at its end: they can still be played.
            if (lost && job === "update" && window.gameInstalled && !window.gameDamaged)
                window.offline = true
            if (unreachable && !lost && job === "update" && window.gameInstalled && !window.gameDamaged) {
                window.offline = true
                window.reportFailure(qsTr("The update could not be checked"),
                                     qsTr("The content server cannot be reached. You can play the installed version or try again."), job)
                return
            }
            window.reportFailure(job === "repair" ? qsTr("Repair failed") : job === "update" ? qsTr("Update failed") : qsTr("Installation failed"),
                                 lost ? lostText
                                 : unreachable ? qsTr("The content server cannot be reached. Check your internet connection and try again.")
                                 : errorMsg.length > 0 ? errorMsg : qsTr("The download stopped with an unknown error."), job)
        }
        function onInstallMeasured(folder, downloadBytes, diskBytes, freeBytes, error) {
            installDialog.showMeasurement(folder, downloadBytes, diskBytes, freeBytes, error)
        }
        function onGameStartFailed(clientPath) {
            window.reportFailure(qsTr("The game could not be started"),
                                 qsTr("The game client %1 is missing or cannot be run. Repair the game to restore it.").arg(clientPath),
                                 "repair")
        }
    }

    // An installed game is brought up to date as soon as the window opens; that update also
    // checks again whatever an interrupted job may have touched. A job the player paused, and
    // an install that did not finish, wait for Resume instead.
    Component.onCompleted: {
        if (manager)
            manager.refreshInstalledBuild()
        if (!manager || actionInProgress)
            return
        if (unfinishedJob.length > 0 && (paused || !gameInstalled))
            return
        if (gameInstalled)
            startAction("update")
    }

    // Closing while a job runs asks first; the job is paused and resumes at the next start.
    onClosing: function(close) {
        if (actionInProgress && !quitConfirmed) {
            close.accepted = false
            quitDialog.open()
        }
    }

    function openSettings() {
        settingsPanel.gamePath = settings ? settings.gamePath() : ""
        settingsPanel.fullScreen = settings ? settings.getFullScreenMode() : false
        settingsPanel.p2pEnabled = settings ? settings.p2pEnabled() : true
        settingsPanel.portText = settings ? String(settings.port()) : ""
        settingsPanel.bandwidthText = settings ? String(settings.bandwidthLimit()) : "0"
        settingsPanel.languages = manager ? manager.languageList() : []
        settingsPanel.languageCode = settings ? settings.languageCode() : ""
        settingsPanel.open()
    }

    function saveSettings() {
        if (settings) {
            settings.setFullScreenMode(settingsPanel.fullScreen)
            settings.setBandwidthLimit(parseInt(settingsPanel.bandwidthText, 10) || 0)
        }
        if (manager) {
            if (settingsPanel.gamePath.length > 0 && (!settings || settingsPanel.gamePath !== settings.gamePath())) {
                // A typed folder that does not exist is only created when the player agrees.
                if (manager.folderExists(settingsPanel.gamePath)) {
                    window.useGameFolder(settingsPanel.gamePath)
                } else {
                    createFolderDialog.folder = settingsPanel.gamePath
                    createFolderDialog.open()
                }
            }
            if (settingsPanel.languageCode.length > 0 && (!settings || settingsPanel.languageCode !== settings.languageCode()))
                manager.setAppLanguage(settingsPanel.languageCode)
        }
    }

    Shortcut {
        sequence: "Ctrl+,"
        onActivated: window.openSettings()
    }

    MainHeader {
        id: header
        width: parent.width
        sections: [qsTr("Home") + Theme.tr(), qsTr("News") + Theme.tr()]
        currentSection: window.currentSection
        accountName: window.accountName
        gameInstalled: window.gameInstalled
        busy: window.actionInProgress
        onSectionRequested: window.currentSection = index
        onSettingsRequested: window.openSettings()
        onRepairRequested: window.startAction("repair")
        onUninstallRequested: window.uninstallRequested()
        onSignOutRequested: {
            window.signOutRequested()
            if (window.manager)
                window.manager.logOut()
            // The session ends here: its token is of no further use and does not stay on disk.
            if (typeof Settings !== "undefined" && Settings !== null)
                Settings.setToken("")
            if (typeof WindowController !== "undefined")
                WindowController.openLoginWindow()
        }
    }

    // Home: banner, latest news and links.
    Item {
        id: homeSection
        visible: window.currentSection === 0
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing.xl

        Column {
            id: mainColumn
            anchors.left: parent.left
            anchors.right: sideScroller.left
            anchors.rightMargin: Theme.spacing.xl
            height: parent.height
            spacing: Theme.spacing.xl

            BannerView {
                id: bannerArea
                width: parent.width
                objectName: "bannerNews"
                height: Math.max(200, Math.min(300, parent.height * 0.52))
                banners: newsFeed.bannerNewsList
                areaState: newsFeed.bannerNewsState
                errorText: newsFeed.bannerNewsError
                retryText: qsTr("Retry") + Theme.tr()
                onRetryRequested: newsFeed.reloadBannerNews()
                fallbackTitle: qsTr("Welcome to Orv") + Theme.tr()
                fallbackText: qsTr("Explore the marshlands, gather your party and carve your own legend.") + Theme.tr()
                actionText: qsTr("Learn more") + Theme.tr()
                onActionRequested: window.bannerRequested(item)
            }

            LatestNews {
                id: latestNews
                width: parent.width
                feed: newsFeed
                localeName: window.localeName
                cardsHeight: Math.max(0, homeSection.height - bannerArea.height - mainColumn.spacing - 24 - spacing)
                onArticleRequested: window.newsItemRequested(item)
                onAllNewsRequested: window.currentSection = 1
            }
        }

        // Scrolls when the window is too short for the whole column (a small or scaled screen).
        Flickable {
            id: sideScroller
            anchors.right: parent.right
            width: Theme.size.sideColumnWidth
            height: parent.height
            contentHeight: sideColumn.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}
            FocusFollower { flickable: sideScroller }

            Column {
                id: sideColumn
                width: parent.width
                spacing: Theme.spacing.xl

                GameCard {
                    id: gameCard
                    width: parent.width
                    gamePath: window.gameFolder
                    installed: window.gameInstalled
                    installedBuild: window.manager ? window.manager.installedBuild : 0
                    installedSize: window.manager ? window.manager.installedSize : 0
                    onSettingsRequested: window.openSettings()
                }

                LinksCard {
                    id: linksCard
                    width: parent.width
                }

                BannerPlace {
                    objectName: "mediumBannerPlace"
                    width: parent.width
                    height: visible ? Math.max(112, Math.min(140, sideScroller.height - y)) : 0
                    banners: newsFeed.bannersOfSize("medium")
                    areaState: newsFeed.bannersState
                    errorText: newsFeed.bannersError
                    onRetryRequested: newsFeed.reloadBanners()
                    onOpenRequested: newsFeed.openAction(action)
                }
            }
        }
    }

    // News: every article loaded so far, with the banner places of the tab.
    NewsSection {
        id: newsSection
        objectName: "newsSection"
        visible: window.currentSection === 1
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacing.xl
        feed: newsFeed
        localeName: window.localeName
        onArticleRequested: window.newsItemRequested(item)
    }

    NewsArticle {
        id: newsArticle
        objectName: "newsArticle"
        localeName: window.localeName
    }

    GameFooter {
        id: footer
        objectName: "gameFooter"
        anchors.bottom: parent.bottom
        width: parent.width
        gameAction: window.gameAction
        actionInProgress: window.actionInProgress
        jobShown: window.actionInProgress || (window.jobWaiting && window.failedJob.length === 0)
        connectionLost: window.manager ? window.manager.connectionLost : false
        reconnectAttempt: window.manager ? window.manager.reconnectAttempt : 0
        reconnectAttempts: window.manager ? window.manager.reconnectAttempts : 0
        playOffered: window.offline && window.failedJob.length > 0
        paused: window.paused
        progress: window.manager ? window.manager.progress : 0
        phase: window.manager ? window.manager.phase : ""
        loadedSize: window.manager ? window.manager.loadedSize : 0
        totalSize: window.manager ? window.manager.totalSize : 0
        loadingSpeed: window.manager ? window.manager.loadingSpeed : 0
        versionText: window.manager ? window.manager.version : ""
        statusText: window.gameDamaged ? qsTr("The last job did not finish: the game files may be damaged.") + Theme.tr()
                    : window.gameInstalled && window.finishedJob === "repair" ? qsTr("Repair finished: every game file was checked and is whole again.") + Theme.tr()
                    : window.gameInstalled ? qsTr("Ready to play") + Theme.tr()
                    : qsTr("The game is not installed yet") + Theme.tr()
        errorTitle: window.failedJob.length > 0 ? window.jobErrorTitle : ""
        errorText: window.failedJob.length > 0 ? window.jobError : ""
        runningJob: window.runningJob
        retryLabel: window.failedJob === "repair" ? qsTr("Repair") + Theme.tr() : qsTr("Retry") + Theme.tr()
        onActionRequested: window.startAction(action)
        onPlayRequested: window.startAction("play")
        onPauseRequested: if (window.manager) window.manager.pauseLoad()
        onResumeRequested: window.startAction("resume")
        onStopRequested: stopDialog.open()
        Component.onCompleted: actionButton.forceActiveFocus()
    }

    ConfirmDialog {
        id: quitDialog
        objectName: "quitDialog"
        title: qsTr("A download is running") + Theme.tr()
        text: qsTr("Pause it and quit? It goes on from where it stopped the next time you start the launcher.") + Theme.tr()
        acceptText: qsTr("Pause and quit") + Theme.tr()
        rejectText: qsTr("Keep going") + Theme.tr()
        onAccepted: {
            if (window.manager)
                window.manager.pauseLoad()
            window.quitConfirmed = true
            window.close()
        }
    }

    ConfirmDialog {
        id: stopDialog
        objectName: "stopDialog"
        title: qsTr("Stop the download?") + Theme.tr()
        text: qsTr("What was downloaded so far is kept; Resume goes on from there.") + Theme.tr()
        acceptText: qsTr("Stop") + Theme.tr()
        acceptKind: "danger"
        rejectText: qsTr("Keep going") + Theme.tr()
        onAccepted: {
            if (window.manager && window.manager.actionInProgress) {
                window.manager.stopLoad()
                window.manager.actionInProgress = false
                window.runningJob = ""
            }
        }
    }

    ConfirmDialog {
        id: createFolderDialog
        objectName: "createFolderDialog"
        property string folder: ""
        title: qsTr("Create the folder?") + Theme.tr()
        text: qsTr("The folder %1 does not exist. Create it and use it for the game?").arg(folder) + Theme.tr()
        acceptText: qsTr("Create") + Theme.tr()
        rejectText: qsTr("Cancel") + Theme.tr()
        onAccepted: window.useGameFolder(folder)
    }

    SettingsPanel {
        id: settingsPanel
        objectName: "settingsPanel"
        onSaveRequested: window.saveSettings()
        onBrowseGameFolderRequested: {
            folderDialog.target = "settings"
            folderDialog.openAt(settingsPanel.gamePath)
        }
    }

    UninstallDialog {
        id: uninstallDialog
        onClosed: footer.actionButton.forceActiveFocus()
    }

    InstallDialog {
        id: installDialog
        objectName: "installDialog"
        onClosed: footer.actionButton.forceActiveFocus()
        onFolderEdited: existingGame = window.manager ? window.manager.locateGame(folder) : false
        onMeasureRequested: if (window.manager) window.manager.measureInstall(folder)
        onBrowseRequested: {
            folderDialog.target = "install"
            folderDialog.openAt(installDialog.folder)
        }
        onInstallRequested: {
            window.useGameFolder(folder)
            window.startAction(window.gameInstalled ? "update" : "install")
        }
    }

    // The system's folder chooser is only built when first needed. It is loaded by its file
    // name, not written here as a component: the dialog module and the widget libraries it
    // brings load only then, not with the main window.
    QtObject {
        id: folderDialog
        property string target: "settings"
        function openAt(path) {
            folderDialogLoader.active = true
            folderDialogLoader.item.openAt(path)
        }
    }
    Loader {
        id: folderDialogLoader
        active: false
        objectName: "folderDialogLoader"
        source: "GameFolderDialog.qml"
    }
    Connections {
        target: folderDialogLoader.item
        function onFolderChosen(path) {
            if (folderDialog.target === "install")
                installDialog.folder = path
            else
                settingsPanel.gamePath = path
        }
    }
}
