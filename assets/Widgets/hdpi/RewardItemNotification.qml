import QtQuick
import "../../Common"

// A relation reward of an item: its picture, the server's text and the collect button.
Rectangle {
    property var components: ["RewardItemNotification"]
    width: 516; height: 150
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Image {
        objectName: "_rewardIcon"
        property var components: ["RawPicture", "RemoteRawImage"]
        x: 18; y: 25; width: 100; height: 100
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "_text"
        x: 134; y: 22; width: parent.width - 134 - 56; height: 60
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 4 } }
    PillButton {
        objectName: "_actionButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        implicitWidth: 160; implicitHeight: 52
        text: "Collect"
    }
}
