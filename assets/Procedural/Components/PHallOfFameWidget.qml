import QtQuick
import QtQuick.Layouts
import "../../Common"

// A game banner: a coloured panel with its title and the month's top three on their thrones
// (the first in the middle, raised); a press raises its call line.
Item {
    implicitWidth: 320
    implicitHeight: 180
    Rectangle {
        objectName: "_panel"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surface
    }
    Text {
        objectName: "_text"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 260
        wrapMode: Text.WordWrap
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
    Image {
        objectName: "_playIcon"
        property var components: ["RawPicture"]
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 40
        height: 40
    }
    // Left to right: the second, the first (raised), the third.
    Row {
        id: thrones
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 4
        // Place 2.
        Item {
            width: 72
            height: 112
            anchors.bottom: parent.bottom
            Image {
                objectName: "_throne2"
                property var components: ["RawPicture"]
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 64
            }
            Rectangle {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                radius: 30
                color: Theme.surfaceRaised
                border.width: 3
                border.color: "white"
                clip: true
                Image {
                    objectName: "_playerIcon2"
                    property var components: ["RawPicture"]
                    anchors.fill: parent
                    anchors.margins: 3
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
        // Place 1.
        Item {
            width: 72
            height: 132
            anchors.bottom: parent.bottom
            Image {
                objectName: "_throne1"
                property var components: ["RawPicture"]
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 64
            }
            Rectangle {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                radius: 30
                color: Theme.surfaceRaised
                border.width: 3
                border.color: Theme.gold
                clip: true
                Image {
                    objectName: "_playerIcon1"
                    property var components: ["RawPicture"]
                    anchors.fill: parent
                    anchors.margins: 3
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
        // Place 3.
        Item {
            width: 72
            height: 112
            anchors.bottom: parent.bottom
            Image {
                objectName: "_throne3"
                property var components: ["RawPicture"]
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 64
            }
            Rectangle {
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60
                height: 60
                radius: 30
                color: Theme.surfaceRaised
                border.width: 3
                border.color: "white"
                clip: true
                Image {
                    objectName: "_playerIcon3"
                    property var components: ["RawPicture"]
                    anchors.fill: parent
                    anchors.margins: 3
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
