import QtQuick
import QtQuick.Layouts
import "../../Common"

// A carrom stake's card: the stake's picture on its colours, the prize, the charge, the players
// online and the play button; the whole card grows when selected.
Item {
    implicitWidth: 480
    implicitHeight: 600
    Item {
        objectName: "_betContainer"
        anchors.fill: parent
        Image {
            objectName: "_shadow"
            property var components: ["RawPicture"]
            anchors.fill: parent
            anchors.margins: -12
        }
        PGradient {
            objectName: "_bgActiveFrame"
            anchors.fill: parent
            // Round with the card: its face's corners and the frame's width around them.
            radius: Theme.radiusLarge + 6
        }
        Image {
            objectName: "_bgInactiveFrame"
            property var components: ["RawPicture"]
            anchors.fill: parent
        }
        Rectangle {
            objectName: "_bg"
            anchors.fill: parent
            anchors.margins: 6
            radius: Theme.radiusLarge
            color: Theme.surface
            Image {
                objectName: "_image"
                property var components: ["RawPicture"]
                anchors.fill: parent
            }
        }
        Rectangle {
            objectName: "_shine"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 300
            height: 300
            radius: 150
            color: Theme.surfaceRaised
            opacity: 0.6
            Image {
                objectName: "_image"
                property var components: ["RawPicture"]
                anchors.fill: parent
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            text: "🪙"
            font.pixelSize: 120
        }
        Image {
            objectName: "_betImage"
            property var components: ["RawPicture"]
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 260
            height: 260
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            spacing: 4
            PBetsInfoItem { objectName: "_prize" }
            PBetsInfoItem { objectName: "_charge" }
            PBetsInfoItem { objectName: "_usersOnline" }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: 360
            height: 76
            radius: Theme.radiusPill
            color: Theme.positive
            Text {
                anchors.centerIn: parent
                text: "Play"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            MouseArea { objectName: "_pButton"; anchors.fill: parent }
        }
    }
}
