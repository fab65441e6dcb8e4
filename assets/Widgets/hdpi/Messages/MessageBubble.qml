import QtQuick
import "../../../Common"

// A message bubble: the text and its time, on the player's side (right, pink) or the partner's.
Item {
    id: bubble
    property bool mine: false
    property alias textColor: message.color
    property alias bubbleColor: back.color
    property alias messageText: message
    default property alias extra: extraArea.data
    width: parent ? parent.width : 400
    height: back.height + 6
    Rectangle {
        id: back
        radius: Theme.radiusMedium
        color: bubble.mine ? Theme.accent : Theme.panelSoft
        width: Math.min(bubble.width * 0.78, Math.max(message.implicitWidth, time.implicitWidth + 20, extraArea.childrenRect.width) + 28)
        height: column.height + 20
        anchors { right: bubble.mine ? parent.right : undefined; left: bubble.mine ? undefined : parent.left }
        Column {
            id: column
            width: parent.width - 28
            anchors.centerIn: parent
            spacing: 2
            Text {
                id: message
                objectName: "_messageTxt"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: bubble.mine ? "white" : Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
            Item { id: extraArea; width: parent.width; height: childrenRect.height }
            Text {
                id: time
                objectName: "_dateTxt"
                anchors.right: parent.right
                textFormat: Text.PlainText
                color: bubble.mine ? "#ffe0ea" : Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: 14 }
            }
        }
    }
}
