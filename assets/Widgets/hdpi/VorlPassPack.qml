import QtQuick
import "../../Common"

// The premium pass offer: its title, its price (and the price before the sale), its discount label
// and the info button about what it brings.
Card {
    property var components: ["VorlPassPack"]
    width: 460; height: 170
    gradient: Gradient {
        GradientStop { position: 0; color: "#8e5bd6" }
        GradientStop { position: 1; color: "#5a2a86" }
    }
    Text {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 18 }
        text: "👑"; font.pixelSize: 58
    }
    Column {
        anchors { left: parent.left; right: buy.left; top: parent.top; leftMargin: 100; topMargin: 22; rightMargin: 10 }
        spacing: 6
        Text {
            objectName: "_titleText"
            width: parent.width
            wrapMode: Text.WordWrap
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
        StruckText {
            objectName: "_salePriceText"
            textFormat: Text.PlainText
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    PillButton {
        id: buy
        objectName: "_buyButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        width: 150; height: 54
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        Text { objectName: "_priceText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Rectangle {
        objectName: "_labelRed"
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: discount.implicitWidth + 20; height: 32; radius: 16
        color: Theme.accent
        Text { id: discount; objectName: "_discountText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    }
    Rectangle {
        objectName: "_infoButtonRect"
        property var components: ["Button"]
        anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
        width: 32; height: 32; radius: 16
        color: Theme.surfaceRaised
        Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 17; bold: true } }
    }
}
