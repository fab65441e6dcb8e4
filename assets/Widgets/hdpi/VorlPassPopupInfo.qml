import QtQuick
import "../../Common"

// The season pass's bubble: a banner over the list of what the pass brings.
// The bubble is placed at the size of all its lines; the card shrinks to the lines shown and
// keeps to the side its arrow points from.
Item {
    id: bubble
    property var components: ["OpacityGroup", "VorlPassPopupInfo"]
    width: 380; height: 470
    Rectangle {
        id: card
        width: parent.width; height: column.height + 32
        readonly property real arrowY: arrowMark.y + arrowMark.height / 2
        y: arrowY > bubble.height * 0.75 ? bubble.height - height : arrowY < bubble.height * 0.25 ? 0 : (bubble.height - height) / 2
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    }
    Rectangle {
        id: arrowMark
        objectName: "_arrow"
        width: 22; height: 22
        // Kept a diamond whichever way the code turns it.
        transform: Rotation { origin.x: 11; origin.y: 11; angle: 45 }
        color: Theme.panel
        x: parent.width / 2 - 11; y: parent.height / 2 - 11
        z: -0.5
    }
    Column {
        id: column
        anchors { left: card.left; right: card.right; top: card.top; margins: 16 }
        spacing: 6
        Rectangle {
            objectName: "_banner"
            width: parent.width; height: 52
            radius: Theme.radiusSmall
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#ffa24a" }
                GradientStop { position: 1; color: Theme.accent }
            }
            Text {
                objectName: "_bannerText"
                anchors.fill: parent; anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        Repeater {
            model: [["effects", "✨"], ["frames", "🖼️"], ["backgrounds", "🌄"], ["bottles", "🍾"],
                    ["stickers", "💬"], ["coins", "🪙"], ["boosts", "🚀"], ["bonus50", "⭐"]]
            Row {
                objectName: "line_" + modelData[0]
                property var components: ["VorlPassPopupInfoLine"]
                property string vorlPassInfoLineType: modelData[0]
                spacing: 10
                height: 36
                Rectangle {
                    width: 36; height: 36; radius: 18
                    color: Theme.panelSoft
                    Text { anchors.centerIn: parent; text: modelData[1]; font.pixelSize: 20 }
                }
                Text {
                    objectName: "_amountText"
                    width: 58
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    color: Theme.accent
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Text {
                    objectName: "_titleText"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
        }
    }
}
