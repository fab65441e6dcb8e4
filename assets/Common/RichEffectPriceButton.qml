import QtQuick

// A price of the rich-effect offer: the store's price, the crossed-out old price above it and the
// offer's sticker on its corner.
Rectangle {
    id: root
    property var components: ["Button", "RichEffectPriceButtonView"]
    width: 170; height: 56; radius: 28
    color: Theme.accent
    opacity: enabled ? 1 : 0.5
    StruckText { objectName: "_oldPriceText"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
           textFormat: Text.PlainText; color: "#ddffffff"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    Text { objectName: "_priceText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
           textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    Rectangle {
        visible: sticker.visible
        anchors { right: parent.right; bottom: parent.top; bottomMargin: -10; rightMargin: -6 }
        width: sticker.width + 16; height: 24; radius: 12; color: Theme.gold
        Text { id: sticker; objectName: "_stickerText"; visible: false; anchors.centerIn: parent
               textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
}
