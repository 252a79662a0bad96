import QtQuick 2.15

// A small turning arc for work whose length is not known.
Item {
    id: spinner
    property bool running: true
    property real size: Theme.size.icon
    property color color: Theme.colors.accent
    implicitWidth: size
    implicitHeight: size

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = Math.max(2, width / 9)
            ctx.lineCap = "round"
            ctx.strokeStyle = spinner.color
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - ctx.lineWidth, 0, Math.PI * 1.4)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0; to: 360; duration: 900
            loops: Animation.Infinite
            running: spinner.running && spinner.visible
        }
    }
    onColorChanged: arc.requestPaint()
}
