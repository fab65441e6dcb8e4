import QtQuick
import "../../Common"

// Over a room: the large enter and exit effects of the players who own one, each with a banner
// that slides in from the right with the player's name. One layout per effect version (rich 2,
// XXL 3); the effects are placed under their placeholders while they play.
Item {
    property var components: ["RichEffectsRoomPlayer"]
    Item {
        objectName: "_richLayout"
        property var components: ["RichEffectsRoomBase"]
        property string effectVersion: "2"
        anchors.fill: parent
        Item { objectName: "_enterPlaceholder"; anchors.centerIn: parent; width: parent.width; height: parent.width }
        Item { objectName: "_exitPlaceholder"; anchors.centerIn: parent; width: parent.width; height: parent.width }
        Rectangle {
            objectName: "_namePanel"
            x: parent.width; y: parent.height * 0.62
            width: 260; height: 64; radius: 32
            color: "#cc2a1450"
            Column {
                anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
                Text { objectName: "_nameText"; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_genderText"; textFormat: Text.PlainText; color: Theme.gold
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            }
        }
    }
    Item {
        objectName: "_xxlLayout"
        property var components: ["RichEffectsRoomBase"]
        property string effectVersion: "3"
        anchors.fill: parent
        Item { objectName: "_enterPlaceholder"; anchors.centerIn: parent; width: parent.width; height: parent.width }
        Item { objectName: "_exitPlaceholder"; anchors.centerIn: parent; width: parent.width; height: parent.width }
        Rectangle {
            objectName: "_namePanel"
            x: parent.width; y: parent.height * 0.7
            width: 260; height: 64; radius: 32
            color: "#cc2a1450"
            Column {
                anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
                Text { objectName: "_nameText"; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_genderText"; textFormat: Text.PlainText; color: Theme.gold
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            }
        }
    }
}
