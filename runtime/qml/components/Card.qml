import QtQuick 2.15

// A raised surface that groups related content.
Rectangle {
    radius: Theme.radius.l
    color: Theme.colors.surface
    border.width: Theme.size.borderWidth
    border.color: Theme.colors.border
}
