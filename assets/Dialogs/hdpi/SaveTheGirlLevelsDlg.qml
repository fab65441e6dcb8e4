import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Story"

// The story's levels: a cover per scene in story order, and the energy they are played for.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SaveTheGirlLevelsDialogView"]
    panelWidth: 480
    panelHeight: 620
    property Component _sceneCover: Component { StgSceneCover {} }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: "Levels"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    EnergyBar {
        objectName: "_energyBar"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
    }
    Flow {
        objectName: "_scenesPlace"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 150; margins: 30 }
        spacing: 12
    }
}
