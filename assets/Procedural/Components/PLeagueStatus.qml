import QtQuick
import QtQuick.Layouts
import "../../Common"

// The league banner's badge, over the cup: the gift of a reward to claim, the double points with
// the sale's countdown, or the cup with the countdown of a league about to end.
Item {
    implicitWidth: 680
    implicitHeight: 200
    Item {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 8
        anchors.topMargin: 8
        width: 132
        height: 52
        Rectangle {
            objectName: "_giftBg"
            anchors.fill: parent
            radius: 28
            color: Theme.accent
            Image {
                objectName: "_giftImage"
                property var components: ["RawPicture"]
                anchors.centerIn: parent
                width: 40
                height: 40
            }
        }
        Text {
            objectName: "_x2Image"
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "x2"
            color: Theme.gold
            font.family: Theme.fontFamily
            font.pixelSize: 30
            font.bold: true
        }
        Rectangle {
            objectName: "_cupBg"
            anchors.fill: parent
            radius: 26
            border.width: 2
            border.color: "#66ffffff"
            color: Theme.surfaceDim
            Image {
                objectName: "_cupImage"
                property var components: ["RawPicture"]
                width: 30
                height: 30
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // The countdown of the league's end or of a points sale, in the badge beside its cup or
        // its x2 (under it, it lay on the banner's trophy).
        Text {
            objectName: "_timer"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
        }
        MouseArea { objectName: "_badgeButton"; anchors.fill: parent }
    }
}
