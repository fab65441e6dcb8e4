import QtQuick
import QtQuick.Layouts
import "../../Common"

// A button of a navigation row: its picture, caption, counter and countdown.
Item {
    implicitWidth: 200
    implicitHeight: 120
    Layout.fillWidth: true
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
    }
    Image {
        objectName: "_image"
        property var components: ["RawPicture"]
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        width: 48
        height: 48
    }
    Text {
        objectName: "_text"
        // The button shares the row's width with its siblings: the caption takes that width.
        x: 0
        y: parent.height - height - 14
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["TimerEx"]
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 4
        width: 110; height: 30; radius: 15
        color: "#60000000"
        Text {
            objectName: "_text"
            anchors.centerIn: parent
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    Item {
        objectName: "_counter"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        width: Math.max(36, counterRow.implicitWidth + 16)
        height: 36
        Rectangle {
            objectName: "_background"
            anchors.fill: parent
            radius: height / 2
            color: Theme.accent
        }
        Row {
            id: counterRow
            anchors.centerIn: parent
            Image {
                objectName: "_additionalImage"
                property var components: ["RawPicture"]
                width: 0
                height: 0
            }
            Text {
                objectName: "_text"
                color: Theme.textOnDark
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
