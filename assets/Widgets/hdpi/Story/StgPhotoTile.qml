import QtQuick
import "../../../Common"

// A photo of the story's gallery: the picture (veiled while locked or for sale), its price, the
// new badge and the lock.
Item {
    id: tile
    property var components: ["StgPhotoGalleryItem"]
    width: 150; height: 200
    StgPhotoFrame {
        objectName: "_photoView"
        anchors.fill: parent
    }
    Text {
        objectName: "_number"
        anchors { left: parent.left; top: parent.top; margins: 10 }
        color: "white"
        font { family: Theme.fontFamily; pixelSize: 18; bold: true }
    }
    Text {
        objectName: "_lockedIcon"
        anchors.centerIn: parent
        text: "🔒"
        font.pixelSize: 48
    }
    Rectangle {
        objectName: "_newBadge"
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: 56; height: 28; radius: 14
        color: "#ff3d6e"
        Text { anchors.centerIn: parent; text: "New"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    }
}
