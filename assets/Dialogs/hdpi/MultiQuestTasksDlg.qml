import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Story"

// The room's quest group: its quests, each with the way to play it, under the story's energy.
AnimatedDialog {
    property var components: ["Animator", "MultiQuestTasksDialogView"]
    panelWidth: 540
    panelHeight: 620
    Component.onCompleted: panel.z = 1
    VText {
        id: title
        width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: "Quests"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    EnergyBar {
        id: energy
        objectName: "_energyBar"
        z: 1
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 12 }
    }
    MultiQuestTasksPanel {
        objectName: "_tasksPanel"
        width: parent.width - 40
        anchors { horizontalCenter: parent.horizontalCenter; top: energy.bottom; topMargin: 20 }
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
