import QtQuick
import "../../Common"

// A speaker's slot in a voice room: the avatar, the closed and muted marks, the free-gift mark
// and the light while the speaker talks.
Rectangle {
    id: root
    property var components: ["Button", "Animator", "VoicePlayerSlotView"]
    property var params: ({})
    readonly property bool avatarLoaded: params && params.avatarLoaded ? true : false
    signal clicked()
    width: 96; height: 96; radius: 48
    color: Theme.surfaceRaised
    border { color: Qt.lighter(Theme.surfaceRaised, 1.3); width: 2 }
    Text { anchors.centerIn: parent; text: "🎙"; font.pixelSize: 34; visible: !root.avatarLoaded }
    Item {
        objectName: "_voiceIndicator"
        property var components: ["VoicePlayerIndicatorView"]
        anchors.fill: parent
        Rectangle {
            objectName: "_voiceLight"
            visible: false
            anchors { fill: parent; margins: -6 }
            radius: width / 2
            color: "transparent"
            border { color: Theme.gold; width: 5 }
        }
    }
    PlayerIcon {
        objectName: "_playerIcon"
        anchors.centerIn: parent
        width: 88; height: 88
        opacity: root.avatarLoaded ? 1 : 0
    }
    Rectangle {
        objectName: "_blockMode"
        visible: false
        anchors.fill: parent; radius: width / 2
        color: "#aa1d0b36"
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 34 }
    }
    Text { objectName: "_muteIcon"; visible: false; anchors { right: parent.right; bottom: parent.bottom } text: "🔇"; font.pixelSize: 24 }
    Text { objectName: "_freeGiftIcon"; visible: false; anchors { left: parent.left; top: parent.top } text: "🎁"; font.pixelSize: 24 }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
}
