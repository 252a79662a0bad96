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
    title: qsTr("Orv Launcher \u2014 Main") + Theme.tr()

    readonly property var manager: typeof LauncherManager !== "undefined" ? LauncherManager : null
    readonly property var settings: typeof Settings !== "undefined" ? Settings : null

    // The interface language's locale, for the dates of the news.
    readonly property string localeName: WebAddress.localeName(settings ? settings.languageCode() + Theme.tr() : "en")
    property string accountName: settings ? settings.login() : ""
    property bool gameInstalled: manager ? manager.gameInstalled : false
    property bool actionInProgress: manager ? manager.actionInProgress : false
    // The game action: "install" before the first install, "update" while an installed game
    // has not been brought up to date in this session (the window starts that at once),
    // "retry" after a failed job or game start, and "play" otherwise.
    property string gameAction: failedJob.length > 0 ? "retry"
                                : !gameInstalled ? "install"
                                : !gameUpToDate ? "update" : "play"
    property string runningJob: ""
    property string failedJob: ""
    property string jobErrorTitle: ""
    property string jobError: ""
    property bool gameUpToDate: false
    property string gameFolder: settings ? settings.gamePath() : ""
    property bool paused: false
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

    onActionInProgressChanged: if (!actionInProgress) paused = false
    onUninstallRequested: uninstallDialog.start()

    function startAction(action) {
        if (!manager)
            return
        if (action === "retry")
            action = failedJob
        failedJob = ""
        jobError = ""
        if (action === "play") {
            manager.startGame()
            return
        }
        // The first install asks where the game goes, unless a folder was chosen before.
        if (action === "install" && !isAbsolutePath(settings ? settings.gamePath() : "")) {
            installDialog.folder = manager.defaultGamePath()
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

    function reportFailure(title, message, job) {
        jobErrorTitle = title
        jobError = message
        failedJob = job
        footer.actionButton.forceActiveFocus()
    }

    Connections {
        target: window.manager
        ignoreUnknownSignals: true
        function onLoadingFinished() {
            window.gameUpToDate = true
            window.runningJob = ""
            // Enter now starts the game.
            footer.actionButton.forceActiveFocus()
        }
        function onLoadingFailed(errorMsg) {
            var job = window.runningJob.length > 0 ? window.runningJob : (window.gameInstalled ? "update" : "install")
            window.runningJob = ""
            window.reportFailure(job === "repair" ? qsTr("Repair failed") : job === "update" ? qsTr("Update failed") : qsTr("Installation failed"),
                                 errorMsg.length > 0 ? errorMsg : qsTr("The download stopped with an unknown error."), job)
        }
        function onGameStartFailed(clientPath) {
            window.reportFailure(qsTr("The game could not be started"),
                                 qsTr("The game client %1 is missing or cannot be run. Repair the game to restore it.").arg(clientPath),
                                 "repair")
        }
    }

    // An installed game is brought up to date as soon as the window opens.
    Component.onCompleted: {
        if (manager && gameInstalled && !actionInProgress)
            startAction("update")
    }

    function openSettings() {
        settingsPanel.gamePath = settings ? settings.gamePath() : ""
        settingsPanel.fullScreen = settings ? settings.getFullScreenMode() : false
        settingsPanel.p2pEnabled = settings ? settings.p2pEnabled() : true
        settingsPanel.portText = settings ? String(settings.port()) : ""
        settingsPanel.languages = manager ? manager.languageList() : []
        settingsPanel.languageCode = settings ? settings.languageCode() : ""
        settingsPanel.open()
    }

    function saveSettings() {
        if (settings) {
            settings.setFullScreenMode(settingsPanel.fullScreen)
            settings.setP2pEnabled(settingsPanel.p2pEnabled)
            if (settingsPanel.p2pEnabled)
                settings.setPort(parseInt(settingsPanel.portText, 10))
        }
        if (manager) {
            if (settingsPanel.gamePath.length > 0 && (!settings || settingsPanel.gamePath !== settings.gamePath()))
                window.useGameFolder(settingsPanel.gamePath)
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
            anchors.right: sideColumn.left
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

        Column {
            id: sideColumn
            anchors.right: parent.right
            width: Theme.size.sideColumnWidth
            spacing: Theme.spacing.xl

            GameCard {
                id: gameCard
                width: parent.width
                gamePath: window.gameFolder
                installed: window.gameInstalled
                onSettingsRequested: window.openSettings()
            }

            LinksCard {
                id: linksCard
                width: parent.width
            }

            BannerPlace {
                objectName: "mediumBannerPlace"
                width: parent.width
                height: visible ? Math.min(140, Math.max(0, homeSection.height - y)) : 0
                banners: newsFeed.bannersOfSize("medium")
                areaState: newsFeed.bannersState
                errorText: newsFeed.bannersError
                onRetryRequested: newsFeed.reloadBanners()
                onOpenRequested: newsFeed.openAction(action)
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
        paused: window.paused
        progress: window.manager ? window.manager.progress : 0
        phase: window.manager ? window.manager.phase : ""
        loadedSize: window.manager ? window.manager.loadedSize : 0
        totalSize: window.manager ? window.manager.totalSize : 0
        loadingSpeed: window.manager ? window.manager.loadingSpeed : 0
        versionText: window.manager ? window.manager.version : ""
        statusText: window.gameInstalled ? qsTr("Ready to play") + Theme.tr()
                                         : qsTr("The game is not installed yet") + Theme.tr()
        errorTitle: window.failedJob.length > 0 ? window.jobErrorTitle : ""
        errorText: window.failedJob.length > 0 ? window.jobError : ""
        runningJob: window.runningJob
        retryLabel: window.failedJob === "repair" ? qsTr("Repair") + Theme.tr() : qsTr("Retry") + Theme.tr()
        onActionRequested: window.startAction(action)
        onPauseRequested: {
            if (window.manager)
                window.manager.pauseLoad()
            window.paused = true
        }
        onResumeRequested: {
            if (window.manager)
                window.manager.resumeLoad()
            window.paused = false
        }
        onStopRequested: {
            if (window.manager) {
                window.manager.stopLoad()
                window.manager.actionInProgress = false
            }
        }
        Component.onCompleted: actionButton.forceActiveFocus()
    }

    SettingsPanel {
        id: settingsPanel
        onSaveRequested: window.saveSettings()
        onBrowseGameFolderRequested: {
            folderDialog.target = "settings"
            folderDialog.openAt(settingsPanel.gamePath)
        }
        // The interface switches language as soon as one is picked.
        onLanguageChosen: if (window.manager) window.manager.setAppLanguage(code)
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
        onBrowseRequested: {
            folderDialog.target = "install"
            folderDialog.openAt(installDialog.folder)
        }
        onInstallRequested: {
            window.useGameFolder(folder)
            window.startAction(window.gameInstalled ? "update" : "install")
        }
    }

    // The system's folder chooser is only built when first needed.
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
        sourceComponent: GameFolderDialog {
            onFolderChosen: {
                if (folderDialog.target === "install")
                    installDialog.folder = path
                else
                    settingsPanel.gamePath = path
            }
        }
    }
}
