import QtQuick 2.15
import QtQuick.Window 2.15

// Base of the launcher's windows: sizes from the style, cut down to what the screen has room
// for (its available area less the taskbar and the frame the system draws), centred on its
// screen before it is first shown; the launcher's background and fonts. Qt scales it with the
// screen's device pixel ratio, so the sizes here are device-independent.
Window {
    id: window
    property string styleKey: ""
    // Keeps the window's place and size in the launcher's settings for the next start.
    property bool remembersGeometry: false
    property bool placed: false
    readonly property bool hasSettings: typeof Settings !== "undefined" && Settings !== null
    readonly property var geometry: Theme.windows[styleKey] || ({})
    // Room for the title bar and borders that the system adds outside the window.
    readonly property int frameWidth: 16
    readonly property int frameHeight: 40
    readonly property int roomWidth: Math.min(Screen.width, Screen.desktopAvailableWidth) - frameWidth
    readonly property int roomHeight: Math.min(Screen.height, Screen.desktopAvailableHeight) - frameHeight

    width: Math.min(geometry.width || 960, roomWidth)
    height: Math.min(geometry.height || 600, roomHeight)
    minimumWidth: Math.min(geometry.minimumWidth || 640, roomWidth)
    minimumHeight: Math.min(geometry.minimumHeight || 400, roomHeight)
    color: Theme.colors.background
    // Shown once placed, so that no empty frame flashes at the screen's corner first.
    visible: false

    Component.onCompleted: {
        var saved = remembersGeometry && hasSettings ? Settings.mainWindowGeometry() : null
        var maximised = remembersGeometry && hasSettings && Settings.mainWindowMaximized()
        // A window left maximised comes back on the screen it filled, while that screen is there.
        var home = maximised ? screenNamed(Settings.mainWindowScreen()) : null
        if (home)
            screen = home
        if (saved && saved.width > 0 && saved.height > 0 && (home ? holds(home, saved) : liesOnAScreen(saved))) {
            width = Math.max(saved.width, minimumWidth)
            height = Math.max(saved.height, minimumHeight)
            x = saved.x
            y = saved.y
        } else {
            var area = home || Screen
            x = area.virtualX + Math.max(0, (roomWidth + frameWidth - width) / 2)
            y = area.virtualY + Math.max(0, (roomHeight + frameHeight - height) / 2)
        }
        placed = true
        // The place above stays the normal one, to which un-maximising returns.
        if (maximised)
            visibility = Window.Maximized
        visible = true
    }

    function screenNamed(name) {
        var screens = Qt.application.screens
        for (var i = 0; i < screens.length; ++i) {
            if (name.length > 0 && screens[i].name === name)
                return screens[i]
        }
        return null
    }

    // Whether the available area of a screen (an entry of Qt.application.screens) holds the
    // rect whole.
    function holds(screenInfo, rect) {
        return rect.x >= screenInfo.virtualX && rect.y >= screenInfo.virtualY
                && rect.x + rect.width <= screenInfo.virtualX + Math.min(screenInfo.width, screenInfo.desktopAvailableWidth)
                && rect.y + rect.height <= screenInfo.virtualY + Math.min(screenInfo.height, screenInfo.desktopAvailableHeight)
    }

    // A saved place is used only while a connected screen still holds it whole: a screen that
    // was unplugged or made smaller since would leave the window out of reach.
    function liesOnAScreen(rect) {
        var screens = Qt.application.screens
        for (var i = 0; i < screens.length; ++i) {
            if (holds(screens[i], rect))
                return true
        }
        return false
    }

    // How the player last had the window on the screen (hiding it is no choice of theirs).
    property int shownVisibility: Window.Windowed

    function saveMaximised() {
        if (!placed || !remembersGeometry || !hasSettings)
            return
        if (shownVisibility === Window.Maximized) {
            if (!Settings.mainWindowMaximized() || Settings.mainWindowScreen() !== Screen.name)
                Settings.setMainWindowMaximized(true, Screen.name)
        } else if (shownVisibility === Window.Windowed && Settings.mainWindowMaximized())
            Settings.setMainWindowMaximized(false)
    }

    function saveGeometry() {
        saveMaximised()
        // Maximised, full screen or minimised, the window is not at the place the player chose.
        if (!placed || !remembersGeometry || !hasSettings || shownVisibility !== Window.Windowed)
            return
        Settings.setMainWindowGeometry(Qt.rect(x, y, width, height))
    }

    // Saved when the window goes away, when it is maximised or restored, and shortly after the
    // player moved or resized it (the launcher may end without closing it, when the game starts).
    // The place is saved only after a restored window has settled back at its normal place.
    onVisibleChanged: if (!visible) saveGeometry()
    onVisibilityChanged: {
        if (visibility === Window.Hidden)
            return
        shownVisibility = visibility
        saveMaximised()
    }
    onXChanged: if (placed && remembersGeometry) geometrySaver.restart()
    onYChanged: if (placed && remembersGeometry) geometrySaver.restart()
    onWidthChanged: if (placed && remembersGeometry) geometrySaver.restart()
    onHeightChanged: if (placed && remembersGeometry) geometrySaver.restart()
    Timer {
        id: geometrySaver
        interval: 500
        onTriggered: window.saveGeometry()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.colors.backgroundTop }
            GradientStop { position: 0.45; color: Theme.colors.background }
        }
    }
}
