import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// The game's web pages, each opening in the player's browser.
Card {
    id: card
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    Column {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.xxs

        SectionLabel {
            text: qsTr("Community") + Theme.tr()
            bottomPadding: Theme.spacing.s
        }
        Repeater {
            id: links
            model: [
                { getter: "linkHome", label: qsTr("Official website") + Theme.tr() },
                { getter: "linkFaq", label: qsTr("FAQ") + Theme.tr() },
                { getter: "linkForums", label: qsTr("Forums") + Theme.tr() },
                { getter: "linkSupport", label: qsTr("Support") + Theme.tr() },
                { getter: "linkCommunity", label: qsTr("Community") + Theme.tr() }
            ]
            AbstractButton {
                id: linkRow
                readonly property string url: Theme.link(modelData.getter)
                width: column.width
                height: Theme.size.controlHeight
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                enabled: url.length > 0
                Accessible.role: Accessible.Link
                Accessible.name: modelData.label
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: Theme.openLink(url)
                contentItem: Item {
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacing.s
                        anchors.right: arrow.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        color: linkRow.enabled ? (linkRow.hovered ? Theme.colors.accentHover : Theme.colors.text) : Theme.colors.textDisabled
                        font.family: Theme.fontMedium
                        font.weight: Font.Medium
                        font.pixelSize: Theme.type.body
                        elide: Text.ElideRight
                    }
                    Image {
                        id: arrow
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing.s
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.size.iconSmall
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: Theme.img("external")
                        opacity: linkRow.enabled ? (linkRow.hovered ? 1 : 0.6) : 0.3
                    }
                }
                background: Rectangle {
                    radius: Theme.radius.m
                    color: linkRow.down ? Theme.colors.surfacePressed : linkRow.hovered ? Theme.colors.surfaceHover : "transparent"
                    FocusRing { shown: linkRow.visualFocus }
                }
            }
        }
    }
}
