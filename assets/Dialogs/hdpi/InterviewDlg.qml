import QtQuick
import "../../Common"

// The survey: the question with its number, five marks to rate it, a comment, and the way on
// (the next question, or on the last one the answers sent for the promised coins).
AnimatedDialog {
    id: root
    property var components: ["Animator", "InterviewDialogView"]
    property real animationSpeed: 0.1
    property string disabledMarkImageColor: "#ffffff59"
    property string disabledAwardColor: "#ffffff80"
    property string disabledNextQuestionColor: "#ffffff80"
    panelWidth: 560
    panelHeight: 600
    Component.onCompleted: { panel.z = 1; panel.color = "#5b3f9e" }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
        text: "Survey"
        color: "white"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_questionNumberText"
            wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
        color: "white"
        textFormat: Text.PlainText
    }
    VText {
        objectName: "_questionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "white"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
        font { pixelSize: Theme.fontBody; bold: true }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        spacing: 14
        Repeater {
            model: 5
            Rectangle {
                objectName: "_markImage" + index
                property var components: ["Image", "Button"]
                signal clicked()
                width: 76; height: 76; radius: 38
                color: "white"
                Text { anchors.centerIn: parent; text: ["😞", "🙁", "😐", "🙂", "😍"][index]; font.pixelSize: 40 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    VInputField {
        objectName: "_inputField"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 340 }
        width: parent.width - 80; height: 64
        placeholderText: "Your comment"
    }
    PillButton {
        objectName: "_nextQuestionButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        width: 320; height: 58
        baseColor: "#7d5fd0"; edgeColor: "#4a3190"
        VText { objectName: "_nextQuestionText"
            wrapMode: Text.NoWrap; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; text: "Next question" }
    }
    PillButton {
        objectName: "_sendAnswersButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        width: 360; height: 62
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        VText { objectName: "_awardText"
            wrapMode: Text.NoWrap; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true }
    }
}
