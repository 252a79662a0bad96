import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// Top bar: emblem, the sections of the window, the settings button and the account menu.
Rectangle {
    id: header
    property int currentSection: 0
    property var sections: []
    property string accountName: ""
    property bool gameInstalled: false
    property bool busy: false
    signal sectionRequested(int index)
    signal settingsRequested()
    signal repairRequested()
    signal uninstallRequested()
    signal signOutRequested()

    implicitHeight: Theme.size.headerHeight
    color: Theme.colors.surface

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.size.borderWidth
        color: Theme.colors.border
    }

    Row {
        id: brand
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing.xl
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.s
        Image {
            width: 32
            height: 32
            sourceSize: Qt.size(width, height)
            source: Theme.img("logo")
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("ORV") + Theme.tr()
            color: Theme.colors.text
            font.family: Theme.fontBlack
            font.weight: Font.Black
            font.pixelSize: Theme.type.subtitle
            font.letterSpacing: 4
        }
    }

    Row {
        id: navigation
        anchors.left: brand.right
        anchors.leftMargin: Theme.spacing.xxl
        height: parent.height
        spacing: Theme.spacing.xs
        Repeater {
            model: header.sections
            AbstractButton {
                id: tab
                readonly property bool current: index === header.currentSection
                height: navigation.height
                width: tabLabel.implicitWidth + 2 * Theme.spacing.l
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: header.sectionRequested(index)
                contentItem: Text {
                    id: tabLabel
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: tab.current || tab.hovered ? Theme.colors.text : Theme.colors.textMuted
                    font.family: Theme.fontBold
                    font.weight: Font.Bold
                    font.pixelSize: Theme.type.body
                }
                background: Item {
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2 * Theme.spacing.m
                        height: 3
                        radius: 1.5
                        color: Theme.colors.accent
                        visible: tab.current
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Theme.spacing.m
                        radius: Theme.radius.s
                        color: "transparent"
                        border.width: Theme.size.focusWidth
                        border.color: Theme.colors.focus
                        visible: tab.visualFocus
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing.xl
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.m

        IconButton {
            id: settingsButton
            iconName: "settings"
            text: qsTr("Settings") + Theme.tr()
            onClicked: header.settingsRequested()
        }

        AbstractButton {
            id: accountButton
            objectName: "accountButton"
            height: Theme.size.controlHeight
            width: Math.min(240, accountRow.implicitWidth + 2 * Theme.spacing.m)
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.name: qsTr("Account") + Theme.tr()
            Accessible.role: Accessible.ButtonMenu
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onDownPressed: clicked()
            onClicked: accountMenu.opened ? accountMenu.close() : accountMenu.open()

            contentItem: Row {
                id: accountRow
                leftPadding: Theme.spacing.m
                spacing: Theme.spacing.s
                Rectangle {
                    width: 26
                    height: 26
                    radius: 13
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.colors.accentSoft
                    Text {
                        anchors.centerIn: parent
                        text: header.accountName.length > 0 ? header.accountName.charAt(0).toUpperCase() : ""
                        color: Theme.colors.accent
                        font.family: Theme.fontBold
                        font.weight: Font.Bold
                        font.pixelSize: Theme.type.small
                    }
                    Image {
                        anchors.centerIn: parent
                        visible: header.accountName.length === 0
                        width: Theme.size.iconSmall
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: visible ? Theme.img("user") : ""
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 150)
                    text: header.accountName.length > 0 ? header.accountName : qsTr("Account") + Theme.tr()
                    color: Theme.colors.text
                    font.family: Theme.fontMedium
                    font.weight: Font.Medium
                    font.pixelSize: Theme.type.body
                    elide: Text.ElideRight
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.size.iconSmall
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: Theme.img("chevronDown")
                    rotation: accountMenu.opened ? 180 : 0
                }
            }
            background: Rectangle {
                radius: Theme.radius.m
                color: accountButton.down ? Theme.colors.surfacePressed
                       : accountButton.hovered || accountMenu.opened ? Theme.colors.surfaceHover : "transparent"
                border.width: Theme.size.borderWidth
                border.color: Theme.colors.border
                FocusRing { shown: accountButton.visualFocus }
            }

            Menu {
                id: accountMenu
                y: accountButton.height + Theme.spacing.xs
                x: accountButton.width - width
                width: 220
                padding: Theme.spacing.xs
                background: Rectangle {
                    radius: Theme.radius.m
                    color: Theme.colors.surfaceRaised
                    border.width: Theme.size.borderWidth
                    border.color: Theme.colors.borderStrong
                }
                delegate: MenuItem {
                    id: menuItem
                    height: Theme.size.controlHeight
                    contentItem: Text {
                        leftPadding: Theme.spacing.s
                        text: menuItem.text
                        color: !menuItem.enabled ? Theme.colors.textDisabled
                               : menuItem.action === signOutAction ? Theme.colors.danger : Theme.colors.text
                        font.family: Theme.fontMedium
                        font.weight: Font.Medium
                        font.pixelSize: Theme.type.body
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        radius: Theme.radius.s
                        color: menuItem.highlighted ? Theme.colors.surfaceHover : "transparent"
                    }
                }
                Action {
                    id: repairAction
                    text: qsTr("Repair game files") + Theme.tr()
                    enabled: header.gameInstalled && !header.busy
                    onTriggered: header.repairRequested()
                }
                Action {
                    id: uninstallAction
                    text: qsTr("Uninstall game") + Theme.tr()
                    enabled: header.gameInstalled && !header.busy
                    onTriggered: header.uninstallRequested()
                }
                MenuSeparator {
                    contentItem: Rectangle { implicitHeight: Theme.size.borderWidth; color: Theme.colors.border }
                }
                Action {
                    id: signOutAction
                    text: qsTr("Sign out") + Theme.tr()
                    onTriggered: header.signOutRequested()
                }
            }
        }
    }
}
