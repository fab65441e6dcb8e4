import QtQuick
import "../../Common"

// A message with one button and an optional coin reward.
AnimatedDialog {
    property var components: ["Animator", "MessageInfoDialogView"]
    panelWidth: 470
    panelHeight: 440

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "ℹ️"; font.pixelSize: 60 }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        id: messageTitle
        objectName: "_title"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        // Under the title, however many lines the title takes.
        anchors { horizontalCenter: parent.horizontalCenter; top: messageTitle.bottom; topMargin: 12 }
        color: Theme.textOnLightDim
    }
    Rectangle {
        objectName: "_rewardPanel"
        visible: false
        width: 200; height: 64; radius: Theme.radiusMedium
        color: Theme.panelSoft
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 236 }
        Row {
            anchors.centerIn: parent
            spacing: 10
            Text { text: "🪙"; font.pixelSize: 36; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_rewardAmount"; font { pixelSize: Theme.fontTitle; bold: true } wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    PillButton {
        objectName: "_button"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
    }
}
