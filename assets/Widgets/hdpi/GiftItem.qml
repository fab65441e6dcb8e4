import QtQuick
import "../../Common"

// A small gift picture in a panel's row of gifts.
Rectangle {
    property var components: ["GiftItem"]
    width: 72; height: 72; radius: Theme.radiusMedium
    color: Theme.surface
    Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 34 }
    Image {
        objectName: "_giftImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { fill: parent; margins: 6 }
        fillMode: Image.PreserveAspectFit
    }
}
