import QtQuick
import "../../Common"

// A short notice about the room's music ("Your video is playing"), grown in and faded out.
Item {
    property var components: ["OpacityGroup", "RoomMusicNotificationShower"]
    width: 460; height: 72
    Rectangle {
        objectName: "_rect"
        anchors.fill: parent
        radius: 36
        color: "#e61a0b2b"
        border { color: Theme.accent; width: 2 }
        Text {
            objectName: "_text"
            anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
