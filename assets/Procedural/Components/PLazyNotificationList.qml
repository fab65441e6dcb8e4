import QtQuick
import QtQuick.Layouts
import "../../Common"

// The notices popup's panel: the bell over the list of notices.
Item {
    implicitWidth: 500
    implicitHeight: 720
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 48
        radius: Theme.radiusLarge
        color: Theme.surface
        Image {
            objectName: "_rootBg"
            property var components: ["RawPicture"]
            anchors.fill: parent
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            text: "Notices"
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Item {
            objectName: "_container"
            x: 20
            y: 112
            width: parent.width - 40
            height: parent.height - 132
            Flickable {
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: column.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ColumnLayout {
                    id: column
                    objectName: "_children"
                    width: parent.width
                    spacing: 8
                }
            }
            Item {
                objectName: "_noContentParent"
                anchors.fill: parent
            }
        }
    }
    Rectangle {
        objectName: "_bellBg"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        radius: 48
        color: Theme.accent
        Image {
            objectName: "_bell"
            property var components: ["RawPicture"]
            anchors.centerIn: parent
            width: 64
            height: 64
        }
    }
    Image {
        objectName: "_subtract"
        property var components: ["RawPicture"]
        visible: false
    }
}
