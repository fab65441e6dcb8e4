import QtQuick
import "../../Common"

// The hall-of-fame border: a golden rim with a laurel under the picture.
Item {
    anchors.fill: parent
    Rectangle {
        anchors.fill: parent; anchors.margins: 13
        radius: Theme.radiusLarge + 7
        color: "transparent"
        border { color: Theme.gold; width: 8 }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 0 }
        width: 74; height: 28; radius: 14
        color: Theme.gold
        Text { anchors.centerIn: parent; text: "🏆 Fame"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
    }
}
