import QtQuick
import "../../Common"

// Leaving a room whose truth-or-dare competition the player takes part in: stay or go.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LeaveRoomConfirmationDialogView"]
    panelWidth: 480
    panelHeight: 400
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } text: "🏆"; font.pixelSize: 56 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
        text: "Leave the room?"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        anchors { left: parent.left; right: parent.right; margins: 36; top: parent.top; topMargin: 150 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "You are taking part in the Truth or Dare competition. If you leave now, your place in it may be lost."
        color: Theme.textOnLightDim
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 18
        PillButton {
            objectName: "_noButton"
            width: 190
            text: "Stay"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        PillButton {
            objectName: "_yesButton"
            width: 190
            text: "Leave"
        }
    }
}
