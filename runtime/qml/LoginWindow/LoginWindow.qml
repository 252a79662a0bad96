import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// Sign-in: login and password, social providers and Steam. The sign-in service is wired
// through the signals and properties below: busy while a request runs, failure for what went
// wrong ({ kind, detail }, shown as errorText in the interface language), waiting for a sign-in
// outside the window (shown as statusText), socialProviders as a list of { name, url } objects.
AppWindow {
    id: window
    styleKey: "login"
    title: qsTr("Orv Launcher \u2014 Sign in") + Theme.tr()

    property bool busy: false
    property var failure: null
    readonly property string errorText: failure && session ? session.failureMessage(failure.kind, failure.detail) + Theme.tr() : ""
    // A player who signed in here before and asked to be remembered.
    property bool returningPlayer: false
    // What is going on outside the form (Steam, the browser): { kind, detail }, shown with a
    // spinner as statusText in the interface language.
    property var waiting: null
    readonly property string statusText: waiting && session ? session.waitingMessage(waiting.kind, waiting.detail) + Theme.tr() : ""
    // The wait in statusText can be given up (the browser sign-in).
    property bool statusCancellable: false
    property var socialProviders: []
    // The sign-in behaviour; absent where the launcher's QML types are not registered.
    property QtObject session: null
    readonly property bool hasLanguages: typeof LauncherManager !== "undefined" && LauncherManager !== null
    readonly property bool canSubmit: !busy && loginField.text.trim().length > 0 && passwordField.text.length > 0

    signal signInRequested(string login, string password, bool rememberMe)
    signal socialProviderRequested(string name, string url)
    signal steamSignInRequested()
    signal statusCancelRequested()

    function submit() {
        if (!canSubmit)
            return
        failure = null
        signInRequested(loginField.text.trim(), passwordField.text, rememberMeBox.checked)
    }

    // The service turned the password down: ready for the next try.
    function passwordRejected() {
        passwordField.input.selectAll()
        passwordField.forceActiveFocus()
    }

    onSignInRequested: if (session) session.signIn(login, password, rememberMe)
    onSocialProviderRequested: if (session) session.signInWithProvider(name, url, rememberMeBox.checked)
    onSteamSignInRequested: if (session) session.signInWithSteam()
    onStatusCancelRequested: if (session) session.cancelSocial()

    Component.onCompleted: {
        if (typeof Settings !== "undefined" && Settings !== null && Settings.rememberMe()) {
            loginField.text = Settings.login()
            rememberMeBox.checked = true
            returningPlayer = loginField.text.length > 0
        }
        if (loginField.text.length > 0)
            passwordField.forceActiveFocus()
        else
            loginField.forceActiveFocus()

        var sessionComponent = Qt.createComponent("LoginSession.qml")
        if (sessionComponent.status === Component.Ready) {
            session = sessionComponent.createObject(window, { view: window })
            session.start()
        }
    }

    Row {
        anchors.fill: parent

        // Artwork with the game's emblem and welcome line.
        Item {
            id: artPanel
            width: Math.round(parent.width * 0.46)
            height: parent.height
            clip: true

            Image {
                anchors.fill: parent
                source: Theme.img("art")
                sourceSize.height: height
                fillMode: Image.PreserveAspectCrop
                horizontalAlignment: Image.AlignRight
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 1; color: Theme.colors.overlay }
                }
            }
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacing.xxl
                spacing: Theme.spacing.m
                Row {
                    spacing: Theme.spacing.m
                    Image {
                        width: 48
                        height: 48
                        sourceSize: Qt.size(width, height)
                        source: Theme.img("logo")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("ORV") + Theme.tr()
                        color: Theme.colors.text
                        font.family: Theme.fontBlack
                        font.weight: Font.Black
                        font.pixelSize: Theme.type.headline
                        font.letterSpacing: 6
                    }
                }
                Text {
                    width: parent.width
                    text: qsTr("Your adventure continues. Sign in to download, update and play.") + Theme.tr()
                    color: Theme.colors.textMuted
                    font.family: Theme.fontRegular
                    font.pixelSize: Theme.type.bodyLarge
                    lineHeight: 1.3
                    wrapMode: Text.Wrap
                }
            }
        }

        // The sign-in form.
        Item {
            width: parent.width - artPanel.width
            height: parent.height

            Flickable {
                id: formScroller
                anchors.fill: parent
                contentHeight: Math.max(height, form.implicitHeight + 2 * Theme.spacing.xxl)
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}
                FocusFollower { flickable: formScroller }

                FocusScope {
                    id: formScope
                    focus: true
                    width: Math.min(380, formScroller.width - 2 * Theme.spacing.xxl)
                    height: form.implicitHeight
                    x: (formScroller.width - width) / 2
                    y: Math.max(Theme.spacing.xxl, (formScroller.contentHeight - height) / 2)
                    // Escape leaves a wait for the browser, or else clears the message.
                    Keys.onEscapePressed: window.statusCancellable ? window.statusCancelRequested() : window.failure = null

                    Column {
                        id: form
                        width: parent.width
                        spacing: Theme.spacing.l

                        Column {
                            width: parent.width
                            spacing: Theme.spacing.xs
                            Text {
                                width: parent.width
                                text: qsTr("Sign in") + Theme.tr()
                                color: Theme.colors.text
                                font.family: Theme.fontBlack
                                font.weight: Font.Black
                                font.pixelSize: Theme.type.headline
                                wrapMode: Text.Wrap
                            }
                            Text {
                                objectName: "greeting"
                                width: parent.width
                                text: window.returningPlayer ? qsTr("Welcome back! Enter your account details.") + Theme.tr()
                                                             : qsTr("Enter your account details.") + Theme.tr()
                                color: Theme.colors.textMuted
                                font.family: Theme.fontRegular
                                font.pixelSize: Theme.type.body
                                wrapMode: Text.Wrap
                            }
                        }

                        InlineMessage {
                            id: errorBanner
                            objectName: "errorBanner"
                            width: parent.width
                            text: window.errorText
                        }

                        Row {
                            id: statusRow
                            objectName: "statusRow"
                            width: parent.width
                            spacing: Theme.spacing.s
                            visible: window.statusText.length > 0
                            Spinner {
                                anchors.verticalCenter: parent.verticalCenter
                                size: Theme.size.iconSmall
                                running: statusRow.visible
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - Theme.size.iconSmall - Theme.spacing.s
                                       - (cancelStatusLink.visible ? cancelStatusLink.width + Theme.spacing.s : 0)
                                text: window.statusText
                                color: Theme.colors.textMuted
                                font.family: Theme.fontRegular
                                font.pixelSize: Theme.type.small
                                wrapMode: Text.Wrap
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            LinkText {
                                id: cancelStatusLink
                                objectName: "cancelStatusLink"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: window.statusCancellable
                                text: qsTr("Cancel") + Theme.tr()
                                pixelSize: Theme.type.small
                                onClicked: window.statusCancelRequested()
                            }
                        }

                        InputField {
                            id: loginField
                            width: parent.width
                            label: qsTr("Login or e-mail") + Theme.tr()
                            placeholderText: qsTr("name@example.com") + Theme.tr()
                            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                            enabled: !window.busy
                            onAccepted: passwordField.text.length > 0 ? window.submit() : passwordField.forceActiveFocus()
                        }

                        InputField {
                            id: passwordField
                            width: parent.width
                            label: qsTr("Password") + Theme.tr()
                            placeholderText: qsTr("Your password") + Theme.tr()
                            password: true
                            enabled: !window.busy
                            onAccepted: window.submit()
                        }

                        Item {
                            width: parent.width
                            height: Math.max(rememberMeBox.implicitHeight, forgotLink.implicitHeight)
                            CheckField {
                                id: rememberMeBox
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, parent.width - forgotLink.width - Theme.spacing.m)
                                objectName: "rememberMeBox"
                                text: qsTr("Remember me") + Theme.tr()
                                enabled: !window.busy
                                // Enter signs in from every field of the form.
                                Keys.onReturnPressed: window.submit()
                                Keys.onEnterPressed: window.submit()
                            }
                            LinkText {
                                id: forgotLink
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Forgot password?") + Theme.tr()
                                url: Theme.link("linkRestorePass")
                                pixelSize: Theme.type.small
                            }
                        }

                        ActionButton {
                            id: signInButton
                            width: parent.width
                            text: window.busy ? qsTr("Signing in\u2026") + Theme.tr() : qsTr("Sign in") + Theme.tr()
                            busy: window.busy
                            enabled: window.canSubmit
                            onClicked: window.submit()
                        }

                        Item {
                            width: parent.width
                            height: dividerLabel.implicitHeight
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: (parent.width - dividerLabel.width) / 2 - Theme.spacing.m
                                height: Theme.size.borderWidth
                                color: Theme.colors.border
                            }
                            Text {
                                id: dividerLabel
                                anchors.centerIn: parent
                                text: qsTr("or continue with") + Theme.tr()
                                color: Theme.colors.textMuted
                                font.family: Theme.fontRegular
                                font.pixelSize: Theme.type.small
                            }
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                width: (parent.width - dividerLabel.width) / 2 - Theme.spacing.m
                                height: Theme.size.borderWidth
                                color: Theme.colors.border
                            }
                        }

                        Flow {
                            id: socialProvidersRow
                            width: parent.width
                            spacing: Theme.spacing.s
                            visible: window.socialProviders.length > 0
                            Repeater {
                                model: window.socialProviders
                                ActionButton {
                                    kind: "secondary"
                                    text: modelData.name
                                    enabled: !window.busy
                                    width: (socialProvidersRow.width - Theme.spacing.s) / 2
                                    onClicked: window.socialProviderRequested(modelData.name, modelData.url)
                                }
                            }
                        }

                        ActionButton {
                            id: steamButton
                            width: parent.width
                            kind: "secondary"
                            iconName: "steam"
                            text: qsTr("Sign in with Steam") + Theme.tr()
                            // Only a launcher that Steam started can sign in through it.
                            visible: window.session !== null && window.session.steamAutoLogin
                            enabled: !window.busy
                            onClicked: window.steamSignInRequested()
                        }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Theme.spacing.xs
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("New to Orv?") + Theme.tr()
                                color: Theme.colors.textMuted
                                font.family: Theme.fontRegular
                                font.pixelSize: Theme.type.body
                            }
                            LinkText {
                                id: createAccountLink
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Create an account") + Theme.tr()
                                url: Theme.link("linkCreateAccount")
                            }
                        }

                        // The interface language can be chosen before signing in.
                        SelectField {
                            id: languageField
                            objectName: "languageField"
                            width: parent.width
                            visible: window.hasLanguages
                            label: qsTr("Interface language") + Theme.tr()
                            model: window.hasLanguages ? LauncherManager.languageList() : []
                            textRole: "name"
                            valueRole: "code"
                            Component.onCompleted: if (typeof Settings !== "undefined" && Settings !== null) selectValue(Settings.languageCode())
                            onActivated: LauncherManager.setAppLanguage(currentValue)
                        }
                    }
                }
            }
        }
    }
}
