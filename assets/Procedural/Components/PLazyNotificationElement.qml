import QtQuick
import QtQuick.Layouts
import "../../Common"

// A row of the notices list: the icon on its colour, the header and text, the close control.
Rectangle {
    implicitWidth: 460
    implicitHeight: 120
    radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    MouseArea { objectName: "_button"; anchors.fill: parent }
    Rectangle {
        objectName: "_iconBg"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        radius: 40
        color: Theme.accent
        Image {
            objectName: "_icon"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 56
            height: 56
        }
    }
    Column {
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 180
        spacing: 4
        Text {
            objectName: "_header"
            width: parent.width
            elide: Text.ElideRight
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Text {
            objectName: "_text"
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textOnDarkDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
    Item {
        anchors.right: parent.right
        anchors.top: parent.top
        width: 56
        height: 56
        Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnDarkDim; font.pixelSize: 22 }
        Image {
            objectName: "_closeIcon"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 28
            height: 28
        }
        MouseArea { objectName: "_closeButton"; anchors.fill: parent }
    }
}
