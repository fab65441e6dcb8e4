import QtQuick
import QtQuick.Layouts
import "../../Common"

// A pressable panel with its icon, caption and counter bubble.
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
    Rectangle {
        objectName: "_counter"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        width: Math.max(36, counterLabel.implicitWidth + 16)
        radius: 18
        color: Theme.accent
        Text {
            id: counterLabel
            objectName: "_counterText"
            anchors.centerIn: parent
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
