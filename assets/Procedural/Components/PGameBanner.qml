import QtQuick
import QtQuick.Layouts
import "../../Common"

// A game's banner: its background, picture and logo with the play arrow or "coming soon".
Item {
    implicitWidth: 640
    implicitHeight: 260
    // A picture that covers the banner stays inside it.
    clip: true
    Rectangle {
        objectName: "_background"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surface
    }
    Image {
        objectName: "_mainImage"
        property var components: ["RawPicture"]
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height
        height: parent.height
    }
    Image {
        objectName: "_logoImage"
        property var components: ["RawPicture"]
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 20
        width: 240
        height: 120
    }
    Item {
        objectName: "_playButtonParent"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 96
        height: 96
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.accent }
        Image {
            objectName: "_playArrowImage"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 48
            height: 48
        }
    }
    Rectangle {
        objectName: "_comingSoonCaption"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: soonText.implicitWidth + 32
        height: 48
        radius: 24
        color: "#80000000"
        Text {
            id: soonText
            anchors.centerIn: parent
            text: "Coming soon"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
