import QtQuick
import QtQuick.Layouts
import "../../Common"

// The carrom home's play button: a framed green panel with the game's icon and the caption.
Item {
    implicitWidth: 500
    implicitHeight: 140
    Rectangle {
        objectName: "_frame"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.gold
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radiusLarge
        color: Theme.positive
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            text: "🎯"
            font.pixelSize: 56
        }
        Image {
            objectName: "_icon"
            property var components: ["RawPicture"]
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
        }
        Text {
            objectName: "_text"
            anchors.centerIn: parent
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
