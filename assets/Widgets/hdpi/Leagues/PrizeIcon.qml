import QtQuick
import "../../../Common"

// A prize's picture over its rarity, with its caption, time left and level.
Column {
    property var components: ["PrizeIcon"]
    width: 96
    spacing: 2
    Item {
        width: 96; height: 84
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
        Image { objectName: "_rarityBg"; property var components: ["Image"]; anchors.fill: parent; visible: false }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 40 }
        Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectFit }
        Text { objectName: "_counter"; anchors { right: parent.right; bottom: parent.bottom; margins: 4 } visible: false
               color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Text { objectName: "_caption"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
           color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    Text { objectName: "_time"; width: parent.width; horizontalAlignment: Text.AlignHCenter; visible: false
           color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 16 } }
    Text { objectName: "_level"; width: parent.width; horizontalAlignment: Text.AlignHCenter; visible: false
           color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 16 } }
}
