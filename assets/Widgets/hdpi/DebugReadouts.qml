import QtQuick
import "../../Common"

// Debug: frame rate, memory and the signed-in player with the room, over everything.
Rectangle {
    width: 220; height: 132
    radius: Theme.radiusSmall
    color: "#b0140a24"
    z: 10000
    Column {
        anchors { fill: parent; margins: 8 }
        spacing: 4
        VText { objectName: "_frameText"; width: parent.width; color: "white"; font.pixelSize: 16; text: "" }
        VText { objectName: "_memoryText"; width: parent.width; color: "#ffe4ec"; font.pixelSize: 16; text: "" }
        VText { objectName: "_userText"; width: parent.width; color: "white"; font.pixelSize: 16; text: "" }
    }
}
