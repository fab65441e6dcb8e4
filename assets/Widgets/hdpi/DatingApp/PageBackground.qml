import QtQuick
import "../../../Common"

// Every page's backdrop: the theme's gradient, the page's remote picture over it, and a shade at
// the bottom so the card's edge reads on any picture.
Item {
    anchors.fill: parent
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 1; color: Theme.backgroundBottom }
        }
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        text: "💞"
        opacity: 0.35
        font.pixelSize: 180
    }
    Image {
        objectName: "_bgImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.55
        gradient: Gradient {
            GradientStop { position: 0; color: "#002a0f4a" }
            GradientStop { position: 1; color: "#e62a0f4a" }
        }
    }
}
