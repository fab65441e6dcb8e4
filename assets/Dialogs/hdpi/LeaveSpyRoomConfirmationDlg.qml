import QtQuick
import "../../Common"

// Leaving a spy room while its game runs: the game is lost for the player who goes.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LeaveSpyRoomConfirmationDialogView"]
    panelWidth: 480
    panelHeight: 400
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } text: "🕵️"; font.pixelSize: 56 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
        text: "Leave the game?"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        anchors { left: parent.left; right: parent.right; margins: 36; top: parent.top; topMargin: 150 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "The game is under way: if you leave now, you lose it."
        color: Theme.textOnLightDim
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 18
        PillButton {
            objectName: "_stayButton"
            width: 190
            text: "Stay"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        PillButton {
            objectName: "_leaveButton"
            width: 190
            text: "Leave"
        }
    }
}
