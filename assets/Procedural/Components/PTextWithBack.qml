import QtQuick
import QtQuick.Layouts
import "../../Common"

// A text on its own background, with an optional picture before it.
Item {
    implicitWidth: Math.max(44, row.implicitWidth + 24)
    implicitHeight: 44
    Rectangle {
        objectName: "_background"
        anchors.fill: parent
        radius: height / 2
        color: Theme.accent
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Image {
            objectName: "_additionalImage"
            property var components: ["RawPicture"]
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "_text"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }
}
