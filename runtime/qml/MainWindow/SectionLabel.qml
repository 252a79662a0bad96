import QtQuick 2.15
import "../components"

// Small upper-case heading over a group of fields or links.
Text {
    width: parent ? parent.width : implicitWidth
    topPadding: Theme.spacing.s
    color: Theme.colors.textMuted
    font.family: Theme.fontBold
    font.weight: Font.Bold
    font.pixelSize: Theme.type.caption
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1
    elide: Text.ElideRight
}
