import QtQuick
import "../../Common"

// What the premium pass adds, as sentences.
Card {
    property var components: ["VorlPassAdvantagePanelControl"]
    width: 500; height: 200
    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.spacingLarge }
        spacing: 8
        Repeater {
            model: [["🪙", "_coinsAdv"], ["🖼️", "_frameAdv"], ["🏞️", "_bgAdv"], ["⭐", "_vpPointsAdv"]]
            Row {
                spacing: 12
                Text { text: modelData[0]; font.pixelSize: 26 }
                Text {
                    objectName: modelData[1]
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
    }
}
