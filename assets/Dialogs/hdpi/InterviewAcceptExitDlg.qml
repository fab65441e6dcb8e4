import QtQuick
import "../../Common"

// Leaving the survey before its end: back to the question, or out without the coins.
AnimatedDialog {
    property var components: ["Animator", "InterviewAcceptExitDialogView"]
    panelWidth: 480
    panelHeight: 320
    Component.onCompleted: panel.z = 1
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Leave the survey?"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        text: "Your answers so far are kept, but the coins come only with the last one."
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        spacing: 16
        PillButton {
            objectName: "_exitButton"
            width: 190; height: 58
            baseColor: Theme.accent; edgeColor: Theme.accentDark
            text: "Leave"
        }
        PillButton {
            objectName: "_returnButton"
            width: 190; height: 58
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            text: "Back"
        }
    }
}
