import QtQuick
import "../../Common"

// The points a purchase brings: the points picture and "+" with the number.
Rectangle {
    property var components: ["ShopPointsWidget"]
    property string pointsSprite: "emoji:❤"
    width: row.width + 20; height: 32; radius: 16
    color: Theme.surfaceDim
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        VImage { objectName: "_icon"; property var components: ["Image"]; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
        Text { objectName: "_caption"; text: ""; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    }
}
