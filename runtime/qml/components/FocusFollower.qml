import QtQuick 2.15
import QtQuick.Window 2.15

// Scrolls a Flickable so that the control that has the keyboard focus inside it is on view:
// Tab can then walk a form or a column that is taller than the window.
QtObject {
    id: follower
    property Flickable flickable: null
    readonly property Item focusItem: flickable && flickable.Window.window ? flickable.Window.window.activeFocusItem : null

    onFocusItemChanged: {
        if (!flickable || !focusItem || !isInside(focusItem))
            return
        var top = focusItem.mapToItem(flickable.contentItem, 0, 0).y
        var bottom = top + focusItem.height
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(bottom - flickable.height, Math.max(0, flickable.contentHeight - flickable.height))
    }

    function isInside(item) {
        for (var step = item; step; step = step.parent) {
            if (step === flickable.contentItem)
                return true
        }
        return false
    }
}
