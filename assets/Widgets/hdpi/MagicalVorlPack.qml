import QtQuick
import "../../Common"

// A coin pack of the double-action sale: the coins with the sale's bonus over the amount without
// it, and the store price on the buy button.
Rectangle {
    property var components: ["MagicalVorlPack"]
    width: 180; height: 250; radius: Theme.radiusMedium
    color: "#f3eefc"
    Item {
        objectName: "_coinsIcon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        width: 90; height: 90
        Text { anchors.centerIn: parent; text: "🪙"; font.pixelSize: 64 }
    }
    StruckText {
        objectName: "_oldCoinsText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 112 }
        color: Theme.textOnLightDim; textFormat: Text.PlainText
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Text {
        objectName: "_coinsText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 }
        color: Theme.accent; textFormat: Text.PlainText
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_buyButton"
        property var components: ["Button"]
        signal clicked()
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: Math.min(150, parent.width - 16); height: 46; radius: 23
        color: Theme.positive
        opacity: enabled ? 1 : 0.5
        Text {
            objectName: "_costText"
            anchors.centerIn: parent
            color: "white"; textFormat: Text.PlainText
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
