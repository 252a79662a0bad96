import QtQuick 2.15

// A rounded progress bar, value 0 to 100. While indeterminate a short bar sweeps across.
// Drawn from plain items: the update window, the first thing the player sees, then needs no
// controls library before its first frame.
Item {
    id: bar
    property real value: 0
    property bool indeterminate: false

    implicitHeight: Theme.size.progressHeight
    implicitWidth: 240
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.colors.progressTrack
    }

    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            visible: !bar.indeterminate
            width: Math.max(0, Math.min(100, bar.value)) / 100 * parent.width
            height: parent.height
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.colors.accentPressed }
                GradientStop { position: 1; color: Theme.colors.accentHover }
            }
            Behavior on width { NumberAnimation { duration: Theme.motion.normal } }
        }
        Rectangle {
            id: sweep
            visible: bar.indeterminate
            width: parent.width * 0.3
            height: parent.height
            radius: height / 2
            color: Theme.colors.accent
            XAnimator on x {
                from: -sweep.width
                to: bar.width
                duration: 1400
                loops: Animation.Infinite
                running: bar.indeterminate && bar.visible
            }
        }
    }
}
