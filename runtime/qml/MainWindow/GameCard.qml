import QtQuick 2.15
import "../components"
import "../components/Format.js" as Format

// Where the game lives on this computer, with a way to the settings that change it.
Card {
    id: card
    property string gamePath: ""
    property bool installed: false
    // The installed build and the bytes its files take (0 while not known).
    property real installedBuild: 0
    property real installedSize: 0
    signal settingsRequested()
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        SectionLabel { text: qsTr("Your game") + Theme.tr() }
        Row {
            width: parent.width
            spacing: Theme.spacing.s
            Rectangle {
                width: 8
                height: 8
                radius: 4
                anchors.verticalCenter: parent.verticalCenter
                color: card.installed ? Theme.colors.success : Theme.colors.textDisabled
            }
            Text {
                width: parent.width - 16
                text: card.installed ? qsTr("Installed") + Theme.tr() : qsTr("Not installed") + Theme.tr()
                color: Theme.colors.text
                font.family: Theme.fontMedium
                font.weight: Font.Medium
                font.pixelSize: Theme.type.body
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: "installedBuildText"
            visible: card.installed && card.installedBuild > 0
            width: parent.width
            text: qsTr("Build %1").arg(card.installedBuild) + " \u00b7 " + qsTr("%1 on disk").arg(Format.bytes(card.installedSize))
                  + Theme.tr()
            color: Theme.colors.textMuted
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.small
            wrapMode: Text.Wrap
        }
        Row {
            visible: card.gamePath.length > 0
            width: parent.width
            spacing: Theme.spacing.s
            Image {
                id: folderIcon
                width: Theme.size.iconSmall
                height: width
                sourceSize: Qt.size(width, height)
                source: Theme.img("folder")
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                width: parent.width - folderIcon.width - parent.spacing
                text: card.gamePath
                color: Theme.colors.textMuted
                font.family: Theme.fontRegular
                font.pixelSize: Theme.type.small
                elide: Text.ElideMiddle
            }
        }
        LinkText {
            id: changeLink
            text: qsTr("Change game settings") + Theme.tr()
            pixelSize: Theme.type.small
            onClicked: card.settingsRequested()
        }
    }
}
