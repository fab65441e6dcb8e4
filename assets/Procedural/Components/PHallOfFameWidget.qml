import QtQuick
import QtQuick.Layouts
import "../../Common"

// A game banner: a coloured panel with its title; a press raises its call line.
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
        width: parent.width - 160
        wrapMode: Text.WordWrap
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        text: "🏆"
        font.pixelSize: 72
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
