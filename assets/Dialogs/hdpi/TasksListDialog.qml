import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The player's own tasks, one card a task, on a back panel as tall as the list; a placeholder
// when there is none. The cards are placed by code (they slide in and out).
AnimatedDialog {
    id: root
    property var components: ["Animator", "TasksListDialogView"]
    panelWidth: 540
    // Tall enough that its title stays above the back panel at its highest (120 below the view's
    // top, where the code stops it).
    panelHeight: 860
    Component.onCompleted: panel.z = 1
    property Component _taskCardPrefab: Component { UserTaskWidget {} }

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        font { pixelSize: Theme.fontTitle; bold: true }
        wrapMode: Text.NoWrap
        text: "Tasks"
    }
    // Placed by code beside the opener's button; its height is the visible part of the list.
    Rectangle {
        objectName: "_dialogBackTransform"
        anchors { left: parent.left; right: parent.right; leftMargin: 10; rightMargin: 10 }
        y: 70
        height: 220
        radius: Theme.radiusMedium
        color: "#2e1f4d"
        clip: true
        Flickable {
            id: scroll
            objectName: "_scrollRect"
            property var components: ["ScrollPane"]
            anchors.fill: parent
            contentWidth: width
            contentHeight: tasks.height
            clip: true
            Item {
                id: tasks
                objectName: "_tasksTransform"
                x: 10
                width: scroll.width - 10
                height: 220
            }
        }
        Rectangle {
            objectName: "_scrollbar"
            visible: false
            anchors { right: parent.right; rightMargin: 4; top: parent.top; bottom: parent.bottom; margins: 8 }
            width: 6; radius: 3
            color: "#55ffffff"
        }
        Item {
            objectName: "_placeholder"
            property var components: ["OpacityGroup"]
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
