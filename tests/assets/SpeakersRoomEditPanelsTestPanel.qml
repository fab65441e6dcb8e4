import QtQuick
import "../../assets/Common"
import "../../assets/Widgets/hdpi/VoiceRooms"

// The creation panel and the owner's block side by side, as the room list and the room hold them.
Item {
    width: 540; height: 960
    SpeakersRoomEditPanel {
        objectName: "_createPanel"
        property var components: ["CreateSpeakersRoomView"]
        anchors.fill: parent
    }
    SpeakersRoomEditPanel {
        objectName: "_ownerPanel"
        property var components: ["OwnerBlockView"]
        anchors.fill: parent
        visible: false
        showCost: false
        showEdit: true
    }
}
