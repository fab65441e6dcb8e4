import QtQuick
import "../../Common"

// The odds of a pet box by rarity, a row per rarity in this order.
Rectangle {
    property var components: ["OpacityGroup", "PetsProbabilityPopup"]
    width: 250; height: rows.height + 28
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        objectName: "_arrow"
        width: 22; height: 22; rotation: 45
        color: Theme.panel
        x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5
    }
    Column {
        id: rows
        x: 16; y: 14
        spacing: 6
        Row {
            objectName: "rarity1"
            property var components: ["RarityProbView"]
            property int _rarity: 1
            spacing: 10
            Rectangle { width: 14; height: 14; radius: 7; color: "#9aa3b5"; anchors.verticalCenter: parent.verticalCenter }
            Text { width: 130; text: "Common"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Text { objectName: "_probText"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Row {
            objectName: "rarity2"
            property var components: ["RarityProbView"]
            property int _rarity: 2
            spacing: 10
            Rectangle { width: 14; height: 14; radius: 7; color: "#4cc38a"; anchors.verticalCenter: parent.verticalCenter }
            Text { width: 130; text: "Uncommon"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Text { objectName: "_probText"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Row {
            objectName: "rarity3"
            property var components: ["RarityProbView"]
            property int _rarity: 3
            spacing: 10
            Rectangle { width: 14; height: 14; radius: 7; color: "#4a9dff"; anchors.verticalCenter: parent.verticalCenter }
            Text { width: 130; text: "Rare"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Text { objectName: "_probText"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Row {
            objectName: "rarity4"
            property var components: ["RarityProbView"]
            property int _rarity: 4
            spacing: 10
            Rectangle { width: 14; height: 14; radius: 7; color: "#b469ff"; anchors.verticalCenter: parent.verticalCenter }
            Text { width: 130; text: "Epic"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Text { objectName: "_probText"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Row {
            objectName: "rarity5"
            property var components: ["RarityProbView"]
            property int _rarity: 5
            spacing: 10
            Rectangle { width: 14; height: 14; radius: 7; color: "#ffb43d"; anchors.verticalCenter: parent.verticalCenter }
            Text { width: 130; text: "Legendary"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Text { objectName: "_probText"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
}
