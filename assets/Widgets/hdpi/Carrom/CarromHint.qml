import QtQuick
import "../../../Common"

// A hint bubble under a player's card; `placeTypes` lists the places it answers for
// (0 the player's score, 1 the player's red piece, 2 and 3 the opponent's).
Item {
    id: hint
    property string placeTypes: ""
    property var components: ["CarromPlayersInfoHintView"]
    width: 250; height: 56
    Item {
        objectName: "_canvasGroup"
        property var components: ["OpacityGroup"]
        anchors.fill: parent
        opacity: 0
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: "#f0ffffff"
            Rectangle { width: 16; height: 16; rotation: 45; color: parent.color; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
        }
        Text {
            objectName: "_hintText"
            anchors { fill: parent; margins: 6 }
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: 16; bold: true }
        }
    }
}
