import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Story"

// The quest groups, one row each with the quest to play next, under the story's energy; once every daily quest is done a
// placeholder says so.
AnimatedDialog {
    property var components: ["Animator", "MultiQuestGroupsDialogView"]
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
    Column {
        objectName: "_groupItemsContainer"
        anchors { horizontalCenter: parent.horizontalCenter; top: energy.bottom; topMargin: 20 }
        spacing: 14
        MultiQuestGroupItem { objectName: "_questGroupItem0" }
        MultiQuestGroupItem { objectName: "_questGroupItem1" }
    }
    Column {
        objectName: "_placeHolder"
        visible: false
        anchors.centerIn: parent
        spacing: 12
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🎉"; font.pixelSize: 64 }
        VText { width: 400; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                text: "All quests are done for today. New ones come tomorrow!"; font.pixelSize: Theme.fontBody }
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
