import QtQuick 2.15
import QtQuick.Controls 2.15

// A rounded progress bar, value 0 to 100. While indeterminate a short bar sweeps across.
ProgressBar {
    id: control
    from: 0
    to: 100
    implicitHeight: Theme.size.progressHeight
    implicitWidth: 240

    background: Rectangle {
        radius: height / 2
        color: Theme.colors.progressTrack
    }

    contentItem: Item {
        clip: true
        Rectangle {
            visible: !control.indeterminate
            width: control.visualPosition * parent.width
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
            visible: control.indeterminate
            width: parent.width * 0.3
            height: parent.height
            radius: height / 2
            color: Theme.colors.accent
            XAnimator on x {
                from: -sweep.width
                to: control.width
                duration: 1400
                loops: Animation.Infinite
                running: control.indeterminate && control.visible
            }
        }
    }
}
