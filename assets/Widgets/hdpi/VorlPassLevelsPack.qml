import QtQuick
import "../../Common"

// A pack of pass levels: how many, the price and the price of one level, or the price before the
// sale, with the hit and discount labels.
Card {
    property var components: ["VorlPassLevelsPack"]
    width: 220; height: 250
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
        spacing: 2
        Text { objectName: "_countText"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; color: Theme.gold
               font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true } }
        Text { objectName: "_levelText"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
        Item {
            objectName: "_perLevelPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180; height: 30
            Text { objectName: "_oneLevelPriceText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: Theme.textOnDarkDim
                   font { family: Theme.fontFamily; pixelSize: 16 } }
        }
        StruckText { objectName: "_oldPriceText"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText
               color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 16 } }
    }
    Text {
        objectName: "_saleImg"; visible: false
        anchors { left: parent.left; top: parent.top; margins: 8 }
        text: "🔥"; font.pixelSize: 28
    }
    PillButton {
        objectName: "_buyButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: 170; height: 52
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        Text { objectName: "_priceText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Rectangle {
        objectName: "_labelRedHit"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -12 }
        width: 70; height: 26; radius: 13
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "HIT"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
    }
    Rectangle {
        objectName: "_labelRedSale"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: off.implicitWidth + 18; height: 30; radius: 15
        color: Theme.accent
        Text { id: off; objectName: "_discountText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
    }
}
