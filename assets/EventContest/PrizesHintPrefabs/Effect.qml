import QtQuick
import "../../Common"

// A hint line of one effect: its picture in its rarity frame, then its category and duration.
Item {
    property var components: ["PrizeHintEffect"]
    width: 320; height: 44
    Item {
        objectName: "_effect"
        property var components: ["LeagueRewardEffect"]
        width: 40; height: 40
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
        Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 24 }
        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 4 } fillMode: Image.PreserveAspectFit }
    }
    Text {
        objectName: "_titleText"
        x: 50; width: parent.width - 50
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 18; bold: true }
    }
}
