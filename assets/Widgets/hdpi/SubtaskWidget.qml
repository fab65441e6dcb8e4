import QtQuick
import "../../Common"

// One step of a user task: its check box, description and count; a step that gifts help with
// opens its help from the check box.
Item {
    property var components: ["SubtaskWidget"]
    width: 440; height: 40
    Rectangle {
        objectName: "_helpButton"
        property var components: ["Button"]
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 34; height: 34; radius: 8
        color: "transparent"
        VImage {
            objectName: "_checkboxImage"
            property var components: ["Image"]
            anchors.fill: parent
        }
    }
    Text {
        objectName: "_descriptionText"
        anchors { left: parent.left; right: count.left; verticalCenter: parent.verticalCenter; leftMargin: 44; rightMargin: 8 }
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: 17 }
    }
    Text {
        id: count
        objectName: "_countText"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        textFormat: Text.PlainText
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: 17; bold: true }
    }
}
