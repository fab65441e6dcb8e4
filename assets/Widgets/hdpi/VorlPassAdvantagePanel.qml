import QtQuick
import "../../Common"

// What the premium pass adds: more pass points, frames and coins, with an info button.
Card {
    property var components: ["VorlPassAdvantagePanel"]
    width: 500; height: 120
    Row {
        anchors.centerIn: parent
        spacing: 26
        Repeater {
            model: [["⭐", "_vpPointsPercent"], ["🖼️", "_frameCount"], ["🪙", "_coinsCount"]]
            Column {
                spacing: 2
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[0]; font.pixelSize: 40 }
                Text {
                    objectName: modelData[1]
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
    }
    Rectangle {
        objectName: "_infoButtonRect"
        property var components: ["Button"]
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: 34; height: 34; radius: 17
        color: Theme.surfaceRaised
        Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
    }
}
