import QtQuick 2.15
import QtQuick.Window 2.15

// Base of the launcher's windows: size limits from the style, centred on its screen, the
// launcher's background and fonts. Qt scales it with the screen's device pixel ratio.
Window {
    id: window
    property string styleKey: ""
    readonly property var geometry: Theme.windows[styleKey] || ({})

    width: geometry.width || 960
    height: geometry.height || 600
    minimumWidth: geometry.minimumWidth || 640
    minimumHeight: geometry.minimumHeight || 400
    color: Theme.colors.background
    visible: true

    Component.onCompleted: {
        x = Screen.virtualX + Math.max(0, (Screen.desktopAvailableWidth - width) / 2)
        y = Screen.virtualY + Math.max(0, (Screen.desktopAvailableHeight - height) / 2)
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.colors.backgroundTop }
            GradientStop { position: 0.45; color: Theme.colors.background }
        }
    }
}
