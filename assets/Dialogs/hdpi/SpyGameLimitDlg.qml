import QtQuick
import "../../Common"

// The player is barred from the spy game for a while: the time left, and ok.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyGameLimitDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } text: "⛔"; font.pixelSize: 52 }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "You can't play Spy for now"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        color: Theme.textOnLightDim
        text: "You left games before their end. The game opens to you again in:"
    }
    VText {
        objectName: "_timer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: ""
    }
    PillButton {
        objectName: "_okButton"
        text: "OK"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
    }
}
