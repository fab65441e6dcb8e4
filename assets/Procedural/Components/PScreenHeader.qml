import QtQuick
import QtQuick.Layouts
import "../../Common"

// A screen's header: the back control, the title and, where the screen has one, its info button.
Item {
    implicitWidth: 720
    implicitHeight: 96
    Rectangle {
        objectName: "_backButton"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 64; height: 64; radius: 32
        color: Theme.surfaceDim
        Image {
            objectName: "_backIcon"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 48; height: 48
        }
        MouseArea { objectName: "_backPress"; anchors.fill: parent }
    }
    Text {
        objectName: "_text"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 96
        anchors.rightMargin: 96
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
    Rectangle {
        objectName: "_infoButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 64; height: 64; radius: 32
        color: Theme.surfaceDim
        Image {
            objectName: "_infoIcon"
            property var components: ["RawPicture"]
            anchors.fill: parent
        }
        MouseArea { objectName: "_infoPress"; anchors.fill: parent }
    }
}
