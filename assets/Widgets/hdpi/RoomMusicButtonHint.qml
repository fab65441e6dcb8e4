import QtQuick
import "../../Common"

// The one-time hint beside the room's music button.
Rectangle {
    property var components: ["OpacityGroup", "RoomMusicButtonHint"]
    visible: false
    width: 300; height: 84
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1 }
    Rectangle { width: 18; height: 18; rotation: 45; color: Theme.panel; x: 24; y: parent.height - 9; z: -0.5 }
    Text {
        anchors { left: parent.left; leftMargin: 16; right: close.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: "🎵 Play videos for the whole room!"
        wrapMode: Text.Wrap
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Rectangle {
        id: close
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 36; height: 36; radius: 18
        color: Theme.panelSoft
        Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnLight; font.pixelSize: 16 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
