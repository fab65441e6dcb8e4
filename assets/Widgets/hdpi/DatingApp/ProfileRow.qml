import QtQuick
import "../../../Common"

// One matched player in the list: avatar, name and how well they match.
Rectangle {
    property var components: ["Button", "ProfileElementView"]
    signal clicked()
    width: parent ? parent.width : 440
    height: 84
    radius: Theme.radiusMedium
    color: rowMouse.pressed ? Theme.panelSoft : "#f7f3fb"
    Rectangle {
        id: avatarFrame
        width: 64; height: 64; radius: Theme.radiusSmall
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        color: "#f8c8dc"
        Text { anchors.centerIn: parent; text: "👩"; font.pixelSize: 40 }
        Image {
            objectName: "_playerAvatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors { fill: parent; margins: 3 }
            fillMode: Image.PreserveAspectCrop
        }
    }
    Text {
        objectName: "_playerName"
        anchors { left: avatarFrame.right; leftMargin: 16; top: parent.top; topMargin: 14 }
        text: "Alina"
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Text {
        objectName: "_text"
        anchors { left: avatarFrame.right; leftMargin: 16; bottom: parent.bottom; bottomMargin: 14 }
        text: "matching 97%"
        color: Theme.accent
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Text { anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } text: "›"; color: Theme.textOnLightDim; font.pixelSize: 40 }
    MouseArea { id: rowMouse; anchors.fill: parent; onClicked: parent.clicked() }
}
