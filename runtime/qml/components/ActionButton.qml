import QtQuick 2.15
import QtQuick.Controls 2.15

// The launcher's button: "primary" (accent), "secondary" (outlined surface), "ghost" (text
// only) or "danger". Enter, Return and Space press it when it has the focus.
Button {
    id: control
    property string kind: "primary"
    property bool large: false
    property string iconName: ""
    property bool busy: false

    readonly property bool isPrimary: kind === "primary"
    readonly property color fillColor: {
        if (!enabled)
            return kind === "ghost" ? "transparent" : Theme.colors.surfaceRaised
        if (isPrimary)
            return down ? Theme.colors.accentPressed : hovered ? Theme.colors.accentHover : Theme.colors.accent
        if (kind === "danger")
            return down ? Theme.colors.dangerSoft : hovered ? Theme.colors.dangerSoft : "transparent"
        if (kind === "ghost")
            return down ? Theme.colors.surfacePressed : hovered ? Theme.colors.surfaceHover : "transparent"
        return down ? Theme.colors.surfacePressed : hovered ? Theme.colors.surfaceHover : Theme.colors.surfaceRaised
    }
    readonly property color labelColor: !enabled ? Theme.colors.textDisabled
                                        : isPrimary ? Theme.colors.onAccent
                                        : kind === "danger" ? Theme.colors.danger : Theme.colors.text

    // As wide as its label needs; a button given less room than that wraps its label onto a
    // second line and grows in height instead of cutting the label off.
    implicitWidth: Math.max(baseHeight * 2.4, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(baseHeight, contentItem.implicitHeight + topPadding + bottomPadding)
    readonly property real baseHeight: large ? Theme.size.controlHeightLarge : Theme.size.controlHeight
    topPadding: Theme.spacing.xs
    bottomPadding: Theme.spacing.xs
    leftPadding: large ? Theme.spacing.xl : Theme.spacing.l
    rightPadding: leftPadding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.family: large ? Theme.fontBlack : Theme.fontBold
    font.weight: large ? Font.Black : Font.Bold
    font.pixelSize: large ? Theme.type.subtitle : Theme.type.body
    font.letterSpacing: large ? 1 : 0.2
    font.capitalization: large ? Font.AllUppercase : Font.MixedCase

    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text

    readonly property real decorationWidth: iconName.length > 0 || busy ? Theme.size.icon + Theme.spacing.s : 0

    contentItem: Item {
        // From the label's natural width, not from the width it was given: a longer text
        // after a language switch makes the button wider again.
        implicitWidth: control.decorationWidth + labelText.implicitWidth
        implicitHeight: label.height
        Row {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.spacing.s
            Image {
                visible: control.iconName.length > 0 && !control.busy
                source: visible ? Theme.img(control.iconName) : ""
                width: Theme.size.icon
                height: width
                sourceSize: Qt.size(width, height)
                anchors.verticalCenter: parent.verticalCenter
            }
            Spinner {
                visible: control.busy
                running: control.busy
                size: Theme.size.icon
                color: control.labelColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: labelText
                text: control.text
                font: control.font
                color: control.labelColor
                width: Math.min(implicitWidth, control.availableWidth - control.decorationWidth)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius.m
        color: control.fillColor
        border.width: control.kind === "secondary" || control.kind === "danger" ? Theme.size.borderWidth : 0
        border.color: control.kind === "danger" ? Theme.colors.danger
                      : control.hovered ? Theme.colors.borderStrong : Theme.colors.border
        Behavior on color { ColorAnimation { duration: Theme.motion.fast } }
        FocusRing { shown: control.visualFocus }
    }
}
