import QtQuick
import "../../Common"

// The clan the player tried to join is full.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanNoVacancyDialogView"]
    panelWidth: 480
    panelHeight: 340
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "The club is full"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    PillButton {
        objectName: "_okButton"
        width: 320
        text: "OK"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
