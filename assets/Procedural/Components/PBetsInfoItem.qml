import QtQuick
import QtQuick.Layouts
import "../../Common"

// A line of a stake's card: icon, caption and value.
Item {
    implicitWidth: 360
    implicitHeight: 44
    Image {
        objectName: "_image"
        property var components: ["RawPicture"]
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
    }
    Text {
        objectName: "_text"
        anchors.left: parent.left
        anchors.leftMargin: 48
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
    Text {
        objectName: "_value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
}
