import QtQuick
import "../../Common"

// The odds of a pet box by rarity, a row per rarity in this order.
Rectangle {
    property var components: ["CanvasGroup", "PetsProbabilityPopup"]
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
        Repeater {
            model: [
                { rarity: 1, name: "Common", tint: "#9aa3b5" },
                { rarity: 2, name: "Uncommon", tint: "#4cc38a" },
                { rarity: 3, name: "Rare", tint: "#4a9dff" },
                { rarity: 4, name: "Epic", tint: "#b469ff" },
                { rarity: 5, name: "Legendary", tint: "#ffb43d" }
            ]
            Row {
                property var components: ["RarityProbView"]
                property int _rarity: modelData.rarity
                spacing: 10
                Rectangle { width: 14; height: 14; radius: 7; color: modelData.tint; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    width: 130
                    text: modelData.name
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                Text {
                    objectName: "_probText"
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
        }
    }
}
