import QtQuick
import "../../Common"

// The player picture: rounded photo in a white rim, frame over it, hat on top.
Item {
    property var components: ["PlayerIcon"]
    width: 160; height: 160
    Item {
        objectName: "_rotationRoot"
        anchors.fill: parent
        SoftShadow { anchors.fill: rim; radius: rim.radius; z: -1 }
        Image {
            objectName: "_rawImage"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: rim; anchors.margins: 7
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            id: rim
            anchors.fill: parent; anchors.margins: 10
            radius: Theme.radiusLarge
            color: "transparent"
            border { color: "white"; width: 6 }
        }
        Item { objectName: "_frameRoot"; anchors.fill: parent }
        Item { objectName: "_giftRoot"; width: 48; height: 48; anchors { right: parent.right; bottom: parent.bottom } }
        Item { objectName: "_hatRoot"; width: 80; height: 80
               anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -36 } }
    }
}
