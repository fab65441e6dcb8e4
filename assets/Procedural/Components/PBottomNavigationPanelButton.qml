import QtQuick
import QtQuick.Layouts
import "../../Common"

// A button of the bottom bar: icon over caption, with its red bubble.
Item {
    implicitWidth: 108
    implicitHeight: 120
    Layout.fillWidth: true
    Layout.fillHeight: true
    Image {
        objectName: "_image"
        property var components: ["RawPicture"]
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 48
        height: 48
    }
    Text {
        objectName: "_text"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Rectangle {
        objectName: "_redBubble"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 10
        width: 16; height: 16; radius: 8
        color: Theme.accent
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
