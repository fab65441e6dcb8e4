import QtQuick
import QtQuick.Layouts
import "../../Common"

// A row of the online friends: picture, name, the wait of a join under way, the action icon.
Item {
    implicitWidth: 460
    implicitHeight: 96
    Rectangle {
        objectName: "_rowBg"
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
    Image {
        objectName: "_playerIcon"
        property var components: ["RawPicture"]
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
    }
    Text {
        objectName: "_nameWithIcons"
        x: 100
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 260
        elide: Text.ElideRight
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
    Row {
        objectName: "_timerParent"
        anchors.right: parent.right
        anchors.rightMargin: 96
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Image {
            objectName: "_timerIcon"
            property var components: ["RawPicture"]
            width: 28
            height: 28
        }
        Text {
            objectName: "_timerText"
            color: Theme.textOnDarkDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
    Rectangle {
        objectName: "_iconBg"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 36
        color: Theme.accent
        Image {
            objectName: "_icon"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 44
            height: 44
        }
    }
}
