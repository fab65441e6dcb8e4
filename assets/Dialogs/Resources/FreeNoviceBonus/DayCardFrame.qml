import QtQuick
import "../../../Common"

// The frame of a day card: the day's title at the top and the collected mark over the corner.
Card {
    width: 150; height: 210
    color: Theme.panel
    Text {
        objectName: "dayCountText"
        y: 10; width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Rectangle {
        objectName: "collectedMark"
        visible: false
        z: 3
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: 36; height: 36; radius: 18
        color: Theme.positive
        Text { anchors.centerIn: parent; text: "✔"; color: "white"; font.pixelSize: 20 }
    }
}
