import QtQuick
import "../../Common"

// The avatar that fades in and out, and a photo of the gallery at its own size.
Row {
    spacing: 24
    Item {
        objectName: "_fadingAvatar"
        property var components: ["OpacityGroup", "PlayerAvatarWithCanvasGroup"]
        width: 140; height: 140
        SoftShadow { anchors.fill: parent; radius: Theme.radiusLarge; z: -1 }
        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "#ffd6e4" }
        Image {
            objectName: "_rawImage"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent; anchors.margins: 6
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "transparent"; border { color: "white"; width: 6 } }
    }
    Rectangle {
        objectName: "_galleryItem"
        property var components: ["PhotoGalleryItemView"]
        width: 220; height: 290
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Item {
            objectName: "_image"
            property var components: ["OriginalSizeAvatarImage"]
            anchors.fill: parent; anchors.margins: 10
            Image {
                objectName: "_rawImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
