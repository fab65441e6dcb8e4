import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The room's quest group: its quests, each with the way to play it.
AnimatedDialog {
    property var components: ["Animator", "MultiQuestTasksDialogView"]
    panelWidth: 540
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    VText {
        id: title
        width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: "Quests"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    MultiQuestTasksPanel {
        objectName: "_tasksPanel"
        width: parent.width - 40
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 20 }
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
