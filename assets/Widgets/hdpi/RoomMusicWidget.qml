import QtQuick
import "../../Common"

// The room music widget above the chat: the music button, and the small player that shows the
// room's video page while a video plays and music is on.
Item {
    id: root
    property var components: ["OpacityGroup", "RoomMusicWidget"]
    width: 300; height: 64
    Rectangle {
        objectName: "_roomMusicPlayer"
        property var components: ["RoomMusicPlayer", "RoomMusicPlayerPopupsHideHelper"]
        visible: false
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 200
        radius: Theme.radiusMedium
        color: "#1a0b2b"
        clip: true
        Text { anchors.centerIn: parent; text: "🎵 Now playing"; color: Theme.textOnDark
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Item { objectName: "_webViewRect"; anchors.fill: parent }
    }
    Rectangle {
        objectName: "_roomMusicButton"
        property var components: ["Button"]
        signal clicked()
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 56; height: 56; radius: 28
        color: Theme.accent
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius; strength: 0.4 }
        Text { anchors.centerIn: parent; text: "🎵"; font.pixelSize: 28 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
