import QtQuick
import "../../Common"

// One reward item of a rewards panel: the product's picture and its count.
Rectangle {
    property var components: ["RemoteIconTextRewardItem"]
    width: 96; height: 110
    radius: Theme.radiusSmall
    color: Theme.panelSoft
    // The gift stands in the picture's place until the product's picture has come.
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        visible: picture.status !== Image.Ready
        text: "🎁"
        font.pixelSize: 44
    }
    Image {
        id: picture
        objectName: "_rewardImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: 64; height: 64
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "_text"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
}
