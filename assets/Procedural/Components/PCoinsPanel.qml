import QtQuick
import QtQuick.Layouts
import "../../Common"

// The player's coins, with the way to the shop; on its lower edge, while the offers publish one,
// a strip with the offer's line that a press opens.
Rectangle {
    implicitWidth: coinsRow.implicitWidth + 24
    implicitHeight: 64
    radius: 32
    color: Theme.surfaceDim
    Row {
        id: coinsRow
        anchors.centerIn: parent
        spacing: 8
        Image {
            objectName: "_coinIcon"
            property var components: ["RawPicture"]
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "_countText"
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Image {
            objectName: "_plusIcon"
            property var components: ["RawPicture"]
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
    Rectangle {
        id: offer
        objectName: "_offerParent"
        visible: false
        // Hung on the panel's lower edge, in the room the top bar keeps below it; a longer line
        // reaches out to the left.
        anchors.right: parent.right
        anchors.top: parent.bottom
        anchors.topMargin: -8
        anchors.rightMargin: 8
        width: Math.max(parent.width - 16, Math.min(offerText.implicitWidth + 16, 320))
        height: 22
        radius: 11
        color: Theme.accent
        Text {
            id: offerText
            objectName: "_offerText"
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
        MouseArea { objectName: "_offerButton"; anchors.fill: parent }
    }
}
