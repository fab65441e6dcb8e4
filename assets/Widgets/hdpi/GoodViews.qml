import QtQuick
import "../../Common"

// Good cards on their rarity backgrounds and rarity stickers.
Column {
    spacing: 18
    Row {
        spacing: 18
        Repeater {
            model: ["_good0", "_good1", "_good2"]
            Item {
                objectName: modelData
                property var components: ["GoodView"]
                width: 124; height: 148
                Rectangle {
                    // The rarity's card: the table names it by a glyph, the look picks its colours.
                    objectName: "_rarityBg"
                    property var components: ["Image"]
                    property string emoji: ""
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    id: card
                    readonly property color topColor: emoji === "🟦" ? "#3f7fd8" : emoji === "🟪" ? "#9b4fe0"
                        : emoji === "🟨" ? "#e0a020" : emoji === "🟥" ? "#e04060" : emoji === "⬜" ? "#9a94ad" : Theme.surfaceRaised
                    gradient: Gradient {
                        GradientStop { position: 0; color: card.topColor }
                        GradientStop { position: 1; color: Theme.surfaceDim }
                    }
                    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                }
                Text {
                    // Shown until the good's picture has arrived over it.
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
                    width: 80; height: 80
                    text: "🎁"; opacity: 0.55
                    font.pixelSize: 64
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
                Image {
                    objectName: "_goodIconImage"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                    width: 88; height: 88
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_levelText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                Rectangle {
                    objectName: "_selectedCheckmark"
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    width: 34; height: 34; radius: 17
                    color: Theme.positive
                    border { color: "white"; width: 2 }
                    Text { anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 20; bold: true } }
                }
            }
        }
    }
    Row {
        spacing: 14
        Repeater {
            model: ["_sticker0", "_sticker1", "_sticker2"]
            Rectangle {
                objectName: modelData
                property var components: ["RaritySticker"]
                width: 164; height: 48; radius: 24
                color: Theme.surfaceDim
                Row {
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Item {
                        objectName: "_rarityBg"
                        property var components: ["Image"]
                        width: 30; height: 30
                    }
                    Text {
                        objectName: "_rarityText"
                        anchors.verticalCenter: parent.verticalCenter
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                        color: "white"
                    }
                }
            }
        }
    }
}
