import QtQuick
import "../../../Common"

// One reward of a day: its picture with the amount, and the time it lasts under it.
Item {
    property var components: ["RewardItemView"]
    width: 130; height: 120
    Text {
        anchors.centerIn: image
        text: "🪙"; font.pixelSize: 44
        visible: !image.visible || image.status !== Image.Ready
    }
    Image {
        id: image
        objectName: "image"
        property var components: ["RawPicture", "RemoteRawImage"]
        width: 64; height: 64
        anchors.horizontalCenter: parent.horizontalCenter
        fillMode: Image.PreserveAspectFit
    }
    Image {
        objectName: "additionalImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        width: 28; height: 28
        anchors { right: image.right; bottom: image.bottom }
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "quantity"
        y: 68; width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Text {
        objectName: "additionalText"
        y: 96; width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        font { family: Theme.fontFamily; pixelSize: 14 }
    }
}
