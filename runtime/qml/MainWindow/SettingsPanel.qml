import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// Side panel with the player's settings. The window fills the fields before it opens the
// panel and stores them on saveRequested; Escape or Cancel closes without saving (the
// interface language included).
Drawer {
    id: panel
    property alias gamePath: gameFolderField.text
    property alias fullScreen: fullScreenSwitch.checked
    property alias p2pEnabled: p2pSwitch.checked
    property alias portText: portField.text
    property alias bandwidthText: bandwidthField.text
    property var languages: []
    property string languageCode: ""
    signal saveRequested()
    signal browseGameFolderRequested()

    edge: Qt.RightEdge
    width: Math.min(Theme.size.settingsPanelWidth, parent ? parent.width * 0.9 : Theme.size.settingsPanelWidth)
    height: parent ? parent.height : 0
    modal: true
    interactive: opened
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    Overlay.modal: Rectangle { color: Theme.colors.overlay }

    onOpened: gameFolderField.forceActiveFocus()
    onAboutToShow: languageField.selectValue(languageCode)

    readonly property bool portValid: !p2pSwitch.visible || !p2pSwitch.checked || portField.input.acceptableInput

    background: Rectangle {
        color: Theme.colors.surface
        Rectangle {
            width: Theme.size.borderWidth
            height: parent.height
            color: Theme.colors.border
        }
    }

    contentItem: FocusScope {
        Item {
            id: titleBar
            width: parent.width
            height: Theme.size.headerHeight
            Text {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing.xl
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Settings") + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontBlack
                font.weight: Font.Black
                font.pixelSize: Theme.type.title
                elide: Text.ElideRight
            }
            IconButton {
                id: closeButton
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing.l
                anchors.verticalCenter: parent.verticalCenter
                iconName: "close"
                text: qsTr("Close") + Theme.tr()
                onClicked: panel.close()
            }
        }

        Flickable {
            id: scroller
            anchors.top: titleBar.bottom
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.spacing.l
            width: parent.width
            contentHeight: fields.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}
            FocusFollower { flickable: scroller }

            Column {
                id: fields
                x: Theme.spacing.xl
                width: scroller.width - 2 * Theme.spacing.xl
                spacing: Theme.spacing.l

                SectionLabel { text: qsTr("Game") + Theme.tr() }
                Row {
                    width: parent.width
                    spacing: Theme.spacing.s
                    InputField {
                        id: gameFolderField
                        width: parent.width - browseButton.width - parent.spacing
                        label: qsTr("Game folder") + Theme.tr()
                    }
                    IconButton {
                        id: browseButton
                        anchors.bottom: parent.bottom
                        iconName: "folder"
                        text: qsTr("Choose folder") + Theme.tr()
                        onClicked: panel.browseGameFolderRequested()
                    }
                }
                SwitchField {
                    id: fullScreenSwitch
                    width: parent.width
                    text: qsTr("Start the game in full screen") + Theme.tr()
                }
                InputField {
                    id: bandwidthField
                    objectName: "bandwidthField"
                    width: parent.width
                    label: qsTr("Download speed limit in KB/s (0: no limit)") + Theme.tr()
                    validator: IntValidator { bottom: 0; top: 1000000000 }
                    inputMethodHints: Qt.ImhDigitsOnly
                    onAccepted: saveButton.clicked()
                }

                SectionLabel { text: qsTr("Language") + Theme.tr() }
                // Like every other field, the language takes effect on Save.
                SelectField {
                    id: languageField
                    objectName: "languageField"
                    width: parent.width
                    label: qsTr("Interface language") + Theme.tr()
                    model: panel.languages
                    textRole: "name"
                    valueRole: "code"
                }

                // Hidden while the downloader has no peer-to-peer source: the switch would do nothing.
                SectionLabel { visible: false; text: qsTr("Network") + Theme.tr() }
                SwitchField {
                    id: p2pSwitch
                    objectName: "p2pSwitch"
                    visible: false
                    width: parent.width
                    text: qsTr("Peer-to-peer downloads") + Theme.tr()
                    hint: qsTr("Share game files with other players to speed up downloads.") + Theme.tr()
                }
                InputField {
                    id: portField
                    visible: false
                    width: parent.width
                    enabled: p2pSwitch.checked
                    label: qsTr("Port") + Theme.tr()
                    validator: IntValidator { bottom: 1024; top: 65535 }
                    inputMethodHints: Qt.ImhDigitsOnly
                    errorText: panel.portValid ? "" : qsTr("Enter a port from 1024 to 65535.") + Theme.tr()
                    onAccepted: saveButton.clicked()
                }
            }
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing.xl
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing.xl
            spacing: Theme.spacing.m
            ActionButton {
                id: cancelButton
                kind: "secondary"
                text: qsTr("Cancel") + Theme.tr()
                onClicked: panel.close()
            }
            ActionButton {
                id: saveButton
                text: qsTr("Save") + Theme.tr()
                enabled: panel.portValid && bandwidthField.input.acceptableInput
                onClicked: {
                    panel.languageCode = languageField.currentValue !== undefined ? languageField.currentValue : panel.languageCode
                    panel.saveRequested()
                    panel.close()
                }
            }
        }
    }
}
