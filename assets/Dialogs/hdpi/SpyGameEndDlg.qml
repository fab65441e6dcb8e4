import QtQuick
import "../../Common"

// The spy game's end: who won, who the spies were and the reward; it closes by itself.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyGameEndDialogView"]
    panelWidth: 480
    panelHeight: 340
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } text: "🏆"; font.pixelSize: 52 }
    VText {
        objectName: "_titleText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: ""
    }
    VText {
        objectName: "_bodyText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        color: Theme.textOnLightDim
        text: ""
    }
    VText {
        objectName: "_rewardText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        color: Theme.positive
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "+0"
    }
}
