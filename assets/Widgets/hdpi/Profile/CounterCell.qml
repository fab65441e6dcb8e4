import QtQuick
import "../../../Common"

// One counter of the profile: an icon, the number and a help button.
Item {
    id: cell
    property string icon: ""
    property string caption: ""
    property string valueName: ""
    property string hintName: ""
    width: 112; height: 92
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.surfaceDim
    }
    Text {
        id: iconText
        text: cell.icon
        font.pixelSize: 26
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
    }
    Text {
        objectName: cell.valueName
        text: "0"
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        anchors { horizontalCenter: parent.horizontalCenter; top: iconText.bottom; topMargin: 2 }
    }
    Text {
        text: cell.caption
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: 13 }
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
    }
    Rectangle {
        objectName: cell.hintName
        property var components: ["Button"]
        signal clicked()
        visible: cell.hintName !== ""
        width: 24; height: 24; radius: 12
        color: "#44ffffff"
        anchors { right: parent.right; top: parent.top; margins: 4 }
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
