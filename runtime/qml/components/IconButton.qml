import QtQuick 2.15
import QtQuick.Controls 2.15

// A square button showing an icon of the style, or a drawn glyph ("pause", "play", "stop"),
// with its label as tooltip and accessible name.
AbstractButton {
    id: control
    property string iconName: ""
    property string glyph: ""
    property real side: Theme.size.controlHeight

    implicitWidth: side
    implicitHeight: side
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.visible: hovered && text.length > 0
    ToolTip.text: text
    ToolTip.delay: 500

    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    readonly property color glyphColor: enabled ? Theme.colors.text : Theme.colors.textDisabled

    contentItem: Item {
        Image {
            visible: control.iconName.length > 0
            source: visible ? Theme.img(control.iconName) : ""
            anchors.centerIn: parent
            width: Theme.size.icon
            height: width
            sourceSize: Qt.size(width, height)
            opacity: control.enabled ? 1 : 0.4
        }
        Row {
            visible: control.glyph === "pause"
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: 2
                Rectangle { width: 4; height: 14; radius: 1; color: control.glyphColor }
            }
        }
        Rectangle {
            visible: control.glyph === "stop"
            anchors.centerIn: parent
            width: 12; height: 12; radius: 2
            color: control.glyphColor
        }
        Canvas {
            id: playGlyph
            visible: control.glyph === "play"
            anchors.centerIn: parent
            width: 14; height: 14
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = control.glyphColor
                ctx.beginPath()
                ctx.moveTo(2, 0); ctx.lineTo(14, 7); ctx.lineTo(2, 14)
                ctx.closePath()
                ctx.fill()
            }
            Connections {
                target: control
                function onGlyphColorChanged() { playGlyph.requestPaint() }
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius.m
        color: control.down ? Theme.colors.surfacePressed
               : control.hovered ? Theme.colors.surfaceHover : "transparent"
        border.width: Theme.size.borderWidth
        border.color: control.hovered ? Theme.colors.borderStrong : Theme.colors.border
        FocusRing { shown: control.visualFocus }
    }
}
