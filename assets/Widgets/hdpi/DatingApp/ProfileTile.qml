import QtQuick
import "../../../Common"

// One matched player in the grid: a large avatar with the name and match below.
Rectangle {
    property var components: ["Button", "ProfileElementView"]
    signal clicked()
    width: 200; height: 196
    radius: Theme.radiusMedium
    color: tileMouse.pressed ? Theme.panelSoft : "#f7f3fb"
    Rectangle {
        id: tileAvatar
        width: 116; height: 116; radius: Theme.radiusMedium
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        color: "#f8c8dc"
        border { color: "white"; width: 4 }
        Text { anchors.centerIn: parent; text: "👩"; font.pixelSize: 64 }
        Image {
            objectName: "_playerAvatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors { fill: parent; margins: 4 }
            fillMode: Image.PreserveAspectCrop
        }
    }
    Text {
        objectName: "_playerName"
        anchors { horizontalCenter: parent.horizontalCenter; top: tileAvatar.bottom; topMargin: 8 }
        text: "Alina"
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Text {
        objectName: "_text"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        text: "matching 97%"
        color: Theme.accent
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    MouseArea { id: tileMouse; anchors.fill: parent; onClicked: parent.clicked() }
}
