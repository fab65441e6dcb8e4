import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Story"

// The story's tasks from the room: the energy they bring and a row per task with its start.
AnimatedDialog {
    property var components: ["Animator", "SaveTheGirlTasksDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: "Story tasks"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    EnergyBar {
        objectName: "_energyBar"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
    }
    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 150; margins: 20 }
        Item {
            objectName: "_tasksPanel"
            property var components: ["SaveTheGirlTasksPanel"]
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width; height: content.height
            Column {
                id: content
                objectName: "_content"
                width: parent.width
                spacing: 6
            }
        }
        VText {
            objectName: "_placeHolder"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLightDim
            text: "No tasks right now: new ones come as the story goes on"
        }
    }
}
