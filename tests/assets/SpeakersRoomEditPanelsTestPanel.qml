import QtQuick
import "../../assets/Common"
import "../../assets/Widgets/hdpi/VoiceRooms"

// The creation panel and the owner's block side by side, as the room list and the room hold them,
// and a room's hashtag line as the room lists show it.
Item {
    width: 540; height: 960
    Row {
        objectName: "_hashTagLine"
        property var components: ["HashTagLineElement"]
        property Component _itemTemplate: Component {
            Rectangle {
                property var components: ["HashTagLineItemView"]
                width: 60; height: 24
                Rectangle { objectName: "_stateImage"; property var components: ["Image"]; anchors.fill: parent; color: "#111111" }
                Text { objectName: "_hashTagText" }
            }
        }
    }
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
