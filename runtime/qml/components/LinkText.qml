import QtQuick 2.15
import QtQuick.Controls 2.15

// A text link. With a url it opens the player's browser; without one it only emits clicked.
AbstractButton {
    id: control
    property string url: ""
    property bool external: url.length > 0
    property bool muted: false
    property int pixelSize: Theme.type.body

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: Theme.spacing.xxs
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Link
    Accessible.name: text

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: if (url.length > 0) Theme.openLink(url)

    contentItem: Text {
        text: control.text
        font.family: Theme.fontMedium
        font.weight: Font.Medium
        font.pixelSize: control.pixelSize
        font.underline: control.hovered || control.visualFocus
        color: !control.enabled ? Theme.colors.textDisabled
               : control.muted ? (control.hovered ? Theme.colors.text : Theme.colors.textMuted)
               : (control.down ? Theme.colors.accentPressed : control.hovered ? Theme.colors.accentHover : Theme.colors.accent)
        elide: Text.ElideRight
    }

    background: Item {
        FocusRing { shown: control.visualFocus; cornerRadius: Theme.radius.s }
    }
}
