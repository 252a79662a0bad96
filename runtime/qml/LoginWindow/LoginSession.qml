import QtQuick 2.15
import Quillon.com 1.0
import "../components"

// What the login window does: signs in with login and password, through a social network
// (the browser hands the result back through the orv: address) or through Steam, and on
// success stores the session and opens the main window. It drives the window it is given
// through the window's busy, failure, waiting and socialProviders properties.
QtObject {
    id: session

    property var view: null
    // The launcher was started by Steam: sign in with it at once.
    readonly property bool steamAutoLogin: typeof LauncherManager !== "undefined" && LauncherManager !== null
                                           && typeof LauncherManager.steamAutoLogin === "function"
                                           && LauncherManager.steamAutoLogin()
    readonly property bool hasSettings: typeof Settings !== "undefined" && Settings !== null

    // The password attempt under way: its own LoginHelper, so that late answers of an
    // attempt that has ended cannot touch the next one.
    property QtObject passwordAttempt: null
    property string attemptLogin: ""
    property bool attemptRemember: false
    // The last failure of the attempt: { kind, detail }.
    property var pendingFailure: null

    property bool socialWaiting: false
    property bool steamWaiting: false
    property bool socialRemember: false
    property string socialProviderName: ""

    property Component passwordHelperComponent: Component {
        LoginHelper {}
    }

    // Providers list and the social hand-off, for the life of the window.
    property LoginHelper socialHelper: LoginHelper {
        onSocialProvidersLoaded: session.showProviders(success)
        onLoginWithSocialProviderFinished: session.finishSocial(success)
    }

    property SteamWorker steamWorker: SteamWorker {
        onAuthFinished: session.finishSteam(success, errorMsg)
    }

    // An attempt can be answered more than once: an HTTP error and then the service's own
    // description. A failure waits this long for a later answer, which replaces it; once shown,
    // the attempt is over.
    property Timer failureSettleTimer: Timer {
        interval: 400
        onTriggered: session.endPasswordAttempt(session.pendingFailure)
    }

    // Steam gives no answer at all when its client is not there. (A single-shot Timer already
    // reads running == false inside onTriggered, so the wait has a flag of its own.)
    property Timer steamTimeout: Timer {
        interval: 20000
        onTriggered: session.finishSteam(false, "")
    }

    // A player who closes the browser without finishing never sends the orv: address.
    property Timer socialTimeout: Timer {
        interval: 300000
        onTriggered: session.finishSocial(false)
    }

    function start() {
        socialHelper.loadSocialProviders()
        if (steamAutoLogin)
            signInWithSteam()
    }

    function setView(name, value) {
        if (view)
            view[name] = value
    }

    // The window keeps what failed, not the sentence, so that it can say it in any language.
    function showError(kind, detail) {
        setView("failure", { kind: kind, detail: detail })
    }

    function clearError() {
        if (view && view.failure !== null)
            view.failure = null
    }

    // --- Login and password ---------------------------------------------------------------

    function signIn(login, password, remember) {
        if (passwordAttempt !== null || steamWaiting)
            return
        clearError()
        setView("busy", true)
        attemptLogin = login
        attemptRemember = remember
        pendingFailure = null
        passwordAttempt = passwordHelperComponent.createObject(session)
        passwordAttempt.loginWithLoginPassFinished.connect(onPasswordAnswer)
        passwordAttempt.startLoginWithLoginPass(login, password, remember)
    }

    function onPasswordAnswer(success, error) {
        if (passwordAttempt === null)
            return
        if (success) {
            failureSettleTimer.stop()
            var token = passwordAttempt.token()
            dropPasswordAttempt()
            setView("busy", false)
            completeSignIn(token, attemptLogin, attemptRemember)
            return
        }
        var kind = passwordAttempt.failureKind()
        pendingFailure = { kind: kind.length > 0 ? kind : "unknown", detail: error || "" }
        failureSettleTimer.restart()
    }

    function endPasswordAttempt(failure) {
        dropPasswordAttempt()
        setView("busy", false)
        showError(failure.kind, failure.detail)
        if (view && typeof view.passwordRejected === "function")
            view.passwordRejected()
    }

    function dropPasswordAttempt() {
        if (passwordAttempt === null)
            return
        passwordAttempt.loginWithLoginPassFinished.disconnect(onPasswordAnswer)
        // Destroying the helper also cancels whatever it still has on the way.
        passwordAttempt.destroy()
        passwordAttempt = null
    }

    // --- Social networks ------------------------------------------------------------------

    function isWebLink(link) {
        return /^https?:\/\/[^\s]+$/i.test(link)
    }

    function showProviders(success) {
        var providers = []
        var list = socialHelper.getVariantSocProviders()
        for (var i = 0; i < list.length; ++i) {
            // Only web pages are opened: the list comes from outside the launcher.
            if (isWebLink(list[i].link))
                providers.push({ name: list[i].title, url: list[i].link })
        }
        setView("socialProviders", providers)
    }

    function signInWithProvider(name, url, remember) {
        if (!isWebLink(url) || passwordAttempt !== null || steamWaiting)
            return
        clearError()
        // Armed before the browser opens, so that even a very quick answer is caught.
        if (!socialHelper.startFileWatcher()) {
            showError("socialUnavailable", "")
            return
        }
        if (!Qt.openUrlExternally(url)) {
            showError("browser", "")
            return
        }
        socialWaiting = true
        socialRemember = remember
        socialProviderName = name
        socialTimeout.restart()
        setView("waiting", { kind: "browser", detail: name })
        setView("statusCancellable", true)
    }

    function endSocialWait() {
        socialWaiting = false
        socialTimeout.stop()
        setView("waiting", null)
        setView("statusCancellable", false)
    }

    // The player gave up on the browser: a late answer is then ignored.
    function cancelSocial() {
        if (!socialWaiting)
            return
        endSocialWait()
        socialHelper.stopFileWatcher()
    }

    function finishSocial(success) {
        if (!socialWaiting)
            return
        endSocialWait()
        if (success) {
            completeSignIn(socialHelper.token(), socialHelper.login(), socialRemember)
            return
        }
        socialHelper.stopFileWatcher()
        showError("socialIncomplete", socialProviderName)
    }

    // --- Steam ----------------------------------------------------------------------------

    function signInWithSteam() {
        if (passwordAttempt !== null || steamWaiting)
            return
        steamWaiting = true
        clearError()
        setView("busy", true)
        setView("waiting", { kind: "steam", detail: "" })
        steamTimeout.restart()
        steamWorker.auth()
    }

    function finishSteam(success, errorMsg) {
        if (!steamWaiting)
            return
        steamWaiting = false
        steamTimeout.stop()
        setView("busy", false)
        setView("waiting", null)
        var token = steamWorker.token()
        if (success && token.length > 0) {
            completeSignIn(token, steamWorker.login(), false)
            return
        }
        if (success)
            showError("steamNoAccount", "")
        else if (errorMsg === "The Steam exchange service on this computer belongs to another user.")
            showError("steamOtherUser", "")
        else if (errorMsg.length > 0)
            showError("steamUnreachable", "")
        else
            showError("steamSilent", "")
    }

    // --- Common -----------------------------------------------------------------------------

    function completeSignIn(token, login, remember) {
        if (hasSettings) {
            Settings.setToken(token)
            Settings.setLogin(login)
            Settings.setRememberMe(remember)
        }
        if (typeof WindowController !== "undefined" && WindowController !== null)
            WindowController.openMainWindow()
    }

    // What the player reads while a sign-in goes on outside the window; kept as a kind like
    // the failures below.
    function waitingMessage(kind, detail) {
        switch (kind) {
        case "browser":
            return qsTr("Finish signing in with %1 in your web browser\u2026").arg(detail)
        case "steam":
            return qsTr("Signing in with Steam\u2026")
        }
        return ""
    }

    // What the player reads for a failure of the given kind, in the interface language. The
    // window keeps the kind, so the sentence follows a language switch. The service's own words
    // (detail) are shown only where the launcher has no sentence of its own.
    function failureMessage(kind, detail) {
        switch (kind) {
        case "":
            return ""
        case "credentials":
            return qsTr("The login or password is incorrect. Please check them and try again.")
        case "server":
            var httpStatus = /^Error transferring .* - server replied: (.*)$/.exec(detail)
            var reason = httpStatus ? httpStatus[1] : detail
            if (reason.length === 0)
                return qsTr("Signing in failed. Please try again.")
            return qsTr("The login service could not sign you in right now (%1). Please try again later.").arg(reason)
        case "answer":
            return qsTr("The login service sent an answer the launcher does not understand. Please try again later.")
        case "network":
            return qsTr("The login service cannot be reached. Check your internet connection and try again.")
        case "timeout":
            return qsTr("The login service did not answer in time. Please try again.")
        case "certificate":
            return qsTr("A secure connection to the login service could not be made. Check your computer's date and time, then try again.")
        case "socialUnavailable":
            return qsTr("Signing in through a social network is not available on this computer right now. Please sign in with your login and password.")
        case "browser":
            return qsTr("The web browser could not be opened. Please try again.")
        case "socialIncomplete":
            return qsTr("Signing in with %1 did not complete. Please try again.").arg(detail)
        case "steamNoAccount":
            return qsTr("Steam did not name an account for this game. Please sign in with your login and password.")
        case "steamOtherUser":
            return qsTr("Signing in with Steam was stopped: the Steam sign-in service on this computer is run by another user. Please sign in with your login and password.")
        case "steamUnreachable":
            return qsTr("Signing in with Steam failed: the game's sign-in service cannot be reached. Please try again, or sign in with your login and password.")
        case "steamSilent":
            return qsTr("Steam did not answer. Make sure Steam is running, or sign in with your login and password.")
        }
        return detail.length > 0 ? qsTr("Signing in failed: %1").arg(detail) : qsTr("Signing in failed. Please try again.")
    }
}
