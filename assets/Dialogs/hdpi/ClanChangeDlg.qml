import QtQuick
import "../../Common"

// Leaving the present clan for the inviting one: both clans side by side and a confirm button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanChangeDialogView"]
    panelWidth: 500
    panelHeight: 470
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Change the club?"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 32 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        spacing: 14
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        ClanInfoCard { objectName: "_oldClanView" }
        Text { anchors.verticalCenter: parent.verticalCenter; text: "➡️"; font.pixelSize: 36 }
        ClanInfoCard { objectName: "_newClanView" }
    }
    PillButton {
        objectName: "_confirmButton"
        width: 320
        text: "Join"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
