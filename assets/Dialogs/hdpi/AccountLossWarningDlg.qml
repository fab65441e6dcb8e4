import QtQuick
import "../../Common"

// Warns that an account bound to nothing may be lost; the button binds an e-mail.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AccountLossWarningDialogView"]
    panelWidth: 470
    panelHeight: 430
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#fff4d6"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⚠️"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Your account is at risk"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        color: Theme.textOnLightDim
        text: "Your progress is tied to this device only. Link an e-mail so you never lose your coins, gifts and friends."
    }
    PillButton {
        objectName: "_linkButton"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "✉️  Link e-mail" }
    }
}
