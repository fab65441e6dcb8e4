import QtQuick
import "../../Common"

// The reward flights' stage with a league-points counter and an opened safe below it: the safe's
// points on their way up.
Item {
    width: 540; height: 560

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: pointsPill.implicitWidth + 20; height: 58; radius: 29
        color: "#33000000"
        Row {
            id: pointsPill
            anchors.centerIn: parent
            spacing: 10
            VImage {
                objectName: "leaguePointsTarget"
                property var components: ["Image", "FlyingItemsTarget"]
                property string itemsType: "leaguePoints"
                width: 34; height: 34
                anchors.verticalCenter: parent.verticalCenter
                emoji: "🏆"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "2 400"
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Rectangle {
        objectName: "prizeStart"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 120; height: 120; radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { anchors.centerIn: parent; text: "🔓"; font.pixelSize: 64 }
    }
    FlyingPrizes { objectName: "_stage"; anchors.fill: parent }
}
