import QtQuick
import "../../Common"

// The reward flights' stage with a coin counter and a chest around it: a flight from the chest to
// the counter.
Item {
    width: 540; height: 560

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: coinsPill.implicitWidth + 20; height: 58; radius: 29
        color: "#33000000"
        Row {
            id: coinsPill
            anchors.centerIn: parent
            spacing: 10
            VImage {
                objectName: "coinsTarget"
                property var components: ["Image", "FlyingItemsTarget"]
                property string itemsType: "coins"
                width: 34; height: 34
                anchors.verticalCenter: parent.verticalCenter
                emoji: "🪙"
            }
            Text {
                objectName: "coinsValue"
                anchors.verticalCenter: parent.verticalCenter
                text: "1 250"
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
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 64 }
    }
    FlyingPrizes { objectName: "_stage"; anchors.fill: parent }
}
