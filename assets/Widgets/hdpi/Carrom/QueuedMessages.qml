import QtQuick
import "../../../Common"

// The big messages of a match, one after another: a dimmer and a box that grows in and out.
Item {
    property var components: ["QueuedMessagesPanel"]
    anchors.fill: parent
    z: 4
    Rectangle { objectName: "_fadeBg"; anchors.fill: parent; color: "#140626"; opacity: 0; visible: false }
    Item {
        objectName: "_scalingObject"
        width: 460; height: 220
        anchors.centerIn: parent
        visible: false
        SoftShadow { anchors.fill: parent; radius: Theme.radiusLarge }
        Rectangle {
            objectName: "_back"
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: "#3b1f6e"
            border { color: Theme.gold; width: 4 }
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 10
            Item {
                objectName: "_playerChipView"
                property var components: ["PlayerChipView"]
                width: 48; height: 48
                anchors.horizontalCenter: parent.horizontalCenter
                Image { objectName: "_defaultChipIcon"; anchors.fill: parent }
            }
            Text {
                objectName: "_mainText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 44; bold: true }
            }
            Text {
                objectName: "_additionalText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
}
