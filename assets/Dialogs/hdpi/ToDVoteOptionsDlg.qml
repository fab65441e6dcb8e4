import QtQuick
import "../../Common"

// How the votes under an answer work: what each one means, and one button.
AnimatedDialog {
    property var components: ["Animator", "ToDVoteOptionsDialogView"]
    panelWidth: 500
    panelHeight: 470
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🗳️"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "How voting works"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 }
        width: parent.width - 70
        spacing: 10
        Repeater {
            model: [["🔥", "Super: the answer was brilliant"], ["👍", "Good: a fair answer"], ["😐", "So-so: it could be better"],
                    ["🚩", "Report: the answer breaks the rules"]]
            Row {
                spacing: 12
                Text { text: modelData[0]; font.pixelSize: 28 }
                VText { text: modelData[1]; color: Theme.textOnLightDim; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    PillButton {
        objectName: "_okButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Perfect" }
    }
}
