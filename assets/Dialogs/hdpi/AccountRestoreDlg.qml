import QtQuick
import "../../Common"

// Sends the player to the account-restore form.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AccountRestoreDialogView"]
    panelWidth: 470
    panelHeight: 400
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backButton"; parent: root; anchors.fill: parent }

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#e4f0ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔑"; font.pixelSize: 60 }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Restore your account"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        color: Theme.textOnLightDim
        text: "Lost access to your account? Fill in the form and our support team will help you get it back."
    }
    PillButton {
        objectName: "_formButton"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Go to the form" }
    }
}
