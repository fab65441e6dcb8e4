import QtQuick
import "../../../Common"

// One super-VIP pack: the price for its period, the price per week, a discount sticker and the buy button.
Card {
    property var components: ["OpacityGroup", "VipPack"]
    width: 150; height: 230
    radius: Theme.radiusMedium
    color: Theme.panel
    Text { y: 18; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "👑"; font.pixelSize: 44 }
    VText {
        objectName: "_title"
        y: 80; x: 8; width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
        color: Theme.textOnLight
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    VText {
        objectName: "_costInWeek"
        y: 138; x: 8; width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        font.pixelSize: 16
    }
    PillButton {
        objectName: "_buyButton"
        text: "Buy"
        width: parent.width - 24; height: 52
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
    }
    Rectangle {
        objectName: "_sticker"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: sticker.implicitWidth + 20; height: 32; radius: 16
        color: Theme.accent
        rotation: 8
        Text {
            id: sticker
            objectName: "_stickerText"
            anchors.centerIn: parent
            color: "white"
            font { family: Theme.fontFamily; pixelSize: 16; bold: true }
        }
    }
}
