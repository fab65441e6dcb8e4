import QtQuick
import "../../Common"

// The truth-or-dare tasks: a scrolling column of task rows, or the placeholder once nothing is
// left to do today.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ToDTasksDialogView"]
    panelWidth: 560
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: "🎭"; font.pixelSize: 54 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        text: "Truth or Dare tasks"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flickable {
        objectName: "_scrollRect"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 150; bottom: parent.bottom; bottomMargin: 24; leftMargin: 30; rightMargin: 30 }
        contentHeight: tasksPanel.height
        clip: true
        Item {
            id: tasksPanel
            objectName: "_tasksPanel"
            property var components: ["DailyTasksPanelDefault"]
            width: parent.width; height: content.height
            Column {
                id: content
                objectName: "_content"
                width: parent.width
                spacing: 6
            }
        }
    }
    Column {
        objectName: "_placeholder"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 60 }
        width: parent.width - 80
        spacing: 12
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "✨"; font.pixelSize: 48 }
        VText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "All tasks are done!"
            color: Theme.textOnLightDim
        }
    }
}
