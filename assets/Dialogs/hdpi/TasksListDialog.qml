import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The player's own tasks, one card a task, on a back panel as tall as the list; a placeholder
// when there is none. The cards are placed by code (they slide in and out).
AnimatedDialog {
    id: root
    property var components: ["Animator", "TasksListDialogView"]
    panelWidth: 540
    panelHeight: 820
    Component.onCompleted: panel.z = 1
    property Component _taskCardPrefab: Component { UserTaskWidget {} }

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        font { pixelSize: Theme.fontTitle; bold: true }
        wrapMode: Text.NoWrap
        text: "Tasks"
    }
    Rectangle {
        objectName: "_dialogBackTransform"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 70; leftMargin: 10; rightMargin: 10 }
        height: 220
        radius: Theme.radiusMedium
        color: "#2e1f4d"
        clip: true
        Item {
            objectName: "_tasksTransform"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 10 }
            height: 220
        }
        Item {
            objectName: "_placeholder"
            anchors.fill: parent
            visible: false
            VText {
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                text: "All tasks are done. New ones will come soon!"
            }
        }
    }
}
