import QtQuick
import "../../Common"

// A pack of a nice offer: the player's photo, the products with the counts before the offer,
// the price before the offer crossed out over the store price on the buy button.
Rectangle {
    property var components: ["NiceOfferItemView"]
    property Component _productViewTemplate: Component {
        Item {
            property var components: ["NiceProductView"]
            property string prefix: "x"
            width: 96; height: 120
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } text: "🎁"; font.pixelSize: 44 }
            Image {
                objectName: "_image"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                width: 64; height: 64
                fillMode: Image.PreserveAspectFit
            }
            StruckText {
                objectName: "_oldAmountText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
                color: Theme.textOnLightDim; textFormat: Text.PlainText
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
            Text {
                objectName: "_amountText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
                color: Theme.accent; textFormat: Text.PlainText
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    width: 520; height: 200; radius: Theme.radiusMedium
    color: "#f3eefc"
    Rectangle {
        x: 16; anchors.verticalCenter: parent.verticalCenter
        width: 72; height: 72; radius: 36; clip: true
        color: Theme.surfaceRaised
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
        Image {
            objectName: "_avatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }
    Row {
        objectName: "_productContainer"
        x: 104; anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
    Column {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 6
        StruckText {
            objectName: "_oldPriceText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textOnLightDim; textFormat: Text.PlainText
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Rectangle {
            objectName: "_buyButton"
            property var components: ["Button"]
            signal clicked()
            width: 130; height: 46; radius: 23
            color: Theme.positive
            opacity: enabled ? 1 : 0.5
            Text {
                objectName: "_priceText"
                anchors.centerIn: parent
                color: "white"; textFormat: Text.PlainText
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
