import QtQuick
import "../../Common"

// One reward item of a rewards panel: the product's picture and its count.
Rectangle {
    property var components: ["RemoteIconTextRewardItem"]
    width: 96; height: 110
    radius: Theme.radiusSmall
    color: Theme.panelSoft
    Image {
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
