import QtQuick
import "../../Common"

// A reward card of one effect: its category, its picture in its rarity frame and its duration.
Rectangle {
    property var components: ["PrizeViewEffect"]
    width: 104; height: 130
    radius: Theme.radiusSmall
    color: Theme.surfaceDim
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
    Item {
        objectName: "_effect"
        property var components: ["LeagueRewardEffect"]
        width: 72; height: 72
        anchors.centerIn: parent
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
        Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 40 }
        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectFit }
    }
    Item {
        objectName: "_timePanel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
        height: 22
        Text {
            objectName: "_time"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 16; bold: true }
        }
    }
}
