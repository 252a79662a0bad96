import QtQuick 2.15
import QtQuick.Controls 2.15

// A labelled drop-down list; model entries are objects with textRole and valueRole members.
FocusScope {
    id: field
    property string label: ""
    property alias model: combo.model
    property alias currentIndex: combo.currentIndex
    property alias currentValue: combo.currentValue
    property alias textRole: combo.textRole
    property alias valueRole: combo.valueRole
    property alias combo: combo
    signal activated(int index)

    implicitWidth: 280
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Accessible.name: label

    function selectValue(value) {
        var index = combo.indexOfValue(value)
        if (index >= 0)
            combo.currentIndex = index
    }

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacing.xs

        Text {
            visible: field.label.length > 0
            text: field.label
            width: parent.width
            wrapMode: Text.Wrap
            color: Theme.colors.textMuted
            font.family: Theme.fontMedium
            font.weight: Font.Medium
            font.pixelSize: Theme.type.small
        }

        ComboBox {
            id: combo
            width: parent.width
            focus: true
            implicitHeight: Theme.size.controlHeight
            hoverEnabled: true
            font.family: Theme.fontRegular
            font.pixelSize: Theme.type.body
            onActivated: field.activated(index)
            Accessible.role: Accessible.ComboBox
            Accessible.name: field.label

            contentItem: Text {
                leftPadding: Theme.spacing.m
                rightPadding: combo.indicator.width + Theme.spacing.s
                text: combo.displayText
                font: combo.font
                color: combo.enabled ? Theme.colors.text : Theme.colors.textDisabled
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            indicator: Image {
                x: combo.width - width - Theme.spacing.m
                y: (combo.height - height) / 2
                width: Theme.size.iconSmall
                height: width
                sourceSize: Qt.size(width, height)
                source: Theme.img("chevronDown")
            }
            background: Rectangle {
                radius: Theme.radius.m
                color: combo.down ? Theme.colors.surfacePressed : combo.hovered ? Theme.colors.surfaceHover : Theme.colors.surface
                border.width: combo.activeFocus ? Theme.size.focusWidth : Theme.size.borderWidth
                border.color: combo.activeFocus ? Theme.colors.focus : Theme.colors.border
            }
            delegate: ItemDelegate {
                width: combo.width
                height: Theme.size.controlHeight
                highlighted: combo.highlightedIndex === index
                Accessible.role: Accessible.ListItem
                Accessible.name: contentItem.text
                contentItem: Text {
                    text: combo.textRole ? (Array.isArray(combo.model) ? modelData[combo.textRole] : model[combo.textRole]) : modelData
                    font: combo.font
                    color: Theme.colors.text
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    color: highlighted ? Theme.colors.surfaceHover : "transparent"
                    radius: Theme.radius.s
                }
            }
            popup: Popup {
                y: combo.height + Theme.spacing.xs
                width: combo.width
                implicitHeight: Math.min(contentItem.implicitHeight + 2 * padding, 320)
                padding: Theme.spacing.xs
                contentItem: ListView {
                    clip: true
                    implicitHeight: contentHeight
                    model: combo.popup.visible ? combo.delegateModel : null
                    currentIndex: combo.highlightedIndex
                    ScrollIndicator.vertical: ScrollIndicator {}
                }
                background: Rectangle {
                    radius: Theme.radius.m
                    color: Theme.colors.surfaceRaised
                    border.width: Theme.size.borderWidth
                    border.color: Theme.colors.borderStrong
                }
            }
        }
    }
}
