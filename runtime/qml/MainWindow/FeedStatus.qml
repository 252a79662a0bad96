import QtQuick 2.15
import "../components"

// What a news area says when it has nothing to show: the empty text, or the failure with
// a Retry button. Hidden while the area is loading or loaded.
Column {
    id: status
    property string areaState: "loading"
    property string emptyText: qsTr("No news yet") + Theme.tr()
    property string errorText: ""
    property bool compact: false
    signal retryRequested()

    visible: areaState === "empty" || areaState === "failed"
    spacing: Theme.spacing.m

    Text {
        width: parent.width
        text: status.areaState === "failed" ? status.errorText : status.emptyText
        textFormat: Text.PlainText
        color: status.areaState === "failed" ? Theme.colors.text : Theme.colors.textMuted
        font.family: Theme.fontRegular
        font.pixelSize: status.compact ? Theme.type.small : Theme.type.body
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        horizontalAlignment: status.compact ? Text.AlignLeft : Text.AlignHCenter
    }
    ActionButton {
        objectName: "retryButton"
        visible: status.areaState === "failed"
        anchors.horizontalCenter: status.compact ? undefined : parent.horizontalCenter
        kind: "secondary"
        text: qsTr("Retry") + Theme.tr()
        onClicked: status.retryRequested()
    }
}
