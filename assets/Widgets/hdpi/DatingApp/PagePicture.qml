import QtQuick
import "../../../Common"

// The page's own picture in a rounded frame above the card.
Rectangle {
    width: 300; height: 300
    radius: Theme.radiusLarge
    color: Theme.surfaceRaised
    border { color: "white"; width: 6 }
    Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 120 }
    Image {
        objectName: "_image"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { fill: parent; margins: 6 }
        fillMode: Image.PreserveAspectCrop
    }
}
