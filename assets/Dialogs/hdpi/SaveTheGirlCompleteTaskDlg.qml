import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Story"

// A story task just finished: its title, its energy when it waits here, and the button that
// takes it (or closes, when there is nothing to take).
AnimatedDialog {
    id: root
    property var components: ["Animator", "SaveTheGirlCompleteTaskDialogView"]
    panelWidth: 480
    panelHeight: 400
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "🏆"; font.pixelSize: 54 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        text: "Task complete!"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontBody
    }
    VText {
        objectName: "_rewardText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    StgButton {
        objectName: "_rewardButton"
        label.objectName: "_rewardButtonText"
        width: 260
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
