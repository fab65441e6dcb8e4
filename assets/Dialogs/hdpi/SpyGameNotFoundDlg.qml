import QtQuick
import "../../Common"

// The friend's spy room is full: another game instead.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyGameNotFoundDialogView"]
    panelWidth: 480
    panelHeight: 360
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } text: "🕵️"; font.pixelSize: 52 }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Your friend's game is full"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        color: Theme.textOnLightDim
        text: "All the seats at that table are taken. Join another game of Spy?"
    }
    PillButton {
        objectName: "_playButton"
        text: "Play another"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
    }
}
