import QtQuick
import QtQuick.Layouts
import "../../Common"

// A pressable panel with its icon and caption.
Rectangle {
    implicitWidth: 320
    implicitHeight: 96
    Layout.fillWidth: true
    radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    Image {
        objectName: "_image"
        property var components: ["RawPicture"]
        anchors.fill: parent
    }
    Image {
        objectName: "_iconImage"
        property var components: ["RawPicture"]
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
    }
    Text {
        objectName: "_text"
        anchors.left: parent.left
        anchors.leftMargin: 80
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
