import QtQuick
import "../../../Common"

// The story's energy: the points, the countdown to the next one and the no-energy hint.
Rectangle {
    property var components: ["EnergyBar"]
    width: 260; height: 56
    radius: height / 2
    color: "#44000000"
    Text { id: bolt; text: "⚡"; font.pixelSize: 30; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } }
    Text {
        objectName: "_counter"
        anchors { left: bolt.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    Text {
        objectName: "_timer"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Rectangle {
        objectName: "_hint"
        visible: false
        anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        width: hintText.implicitWidth + 24; height: 34; radius: 17
        color: Theme.panel
        Text {
            id: hintText
            objectName: "_hintText"
            anchors.centerIn: parent
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
