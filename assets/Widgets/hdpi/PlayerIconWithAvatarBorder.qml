import QtQuick
import "../../Common"

// The player picture with the hall-of-fame border around it.
Item {
    property var components: ["PlayerIconWithAvatarBorder"]
    width: 180; height: 180
    Item {
        objectName: "_playerIcon"
        property var components: ["PlayerIcon"]
        anchors.fill: parent; anchors.margins: 10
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
    Item {
        objectName: "_avatarBorderView"
        property var components: ["PlayerAvatarBorderView"]
        property string avatarBorders: "7=Widgets/hdpi/AvatarBorder"
        anchors.fill: parent
    }
}
