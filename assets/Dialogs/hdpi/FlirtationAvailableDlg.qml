import QtQuick
import "../../Common"

// Courtship has opened; the button tells the server the news was seen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FlirtationAvailableDialogView"]
    panelWidth: 470
    panelHeight: 420
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffd6e4"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🌹"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Courtship is open!"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        color: Theme.textOnLightDim
        text: "Court the players you like for coins: everyone sees who takes care of them and for how many days."
    }
    PillButton {
        objectName: "_button"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Great!" }
    }
}
