import QtQuick
import "../../Common"

// The warning about strikes: a task left without an answer counts against the player. Only the
// close button.
AnimatedDialog {
    property var components: ["Animator", "ToDStrikeWarningDialogView"]
    panelWidth: 480
    panelHeight: 320
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#fff1d6"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⚠️"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "A strike"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "You let a task pass without an answer. Answer your tasks, or you will have to leave the table."
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    Rectangle {
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#efe9f7"
        anchors { right: parent.right; top: parent.top; margins: 14 }
        Text { anchors.centerIn: parent; text: "✕"; font.pixelSize: 24; color: Theme.textOnLight }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
