import QtQuick
import "../../Common"

// The player's latest roulette bets, the newest on top, opened from its panel.
AnimatedDialog {
    property var components: ["Animator", "FruitRouletteBetHistoryDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
        text: "Bet history"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Flickable {
        id: scroll
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 80; bottomMargin: 24 }
        clip: true
        contentHeight: records.height
        Column {
            id: records
            objectName: "_contentPlaceholder"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
        }
    }
    VText {
        objectName: "_emptyStub"
        visible: false
        anchors.centerIn: parent
        color: Theme.textOnLightDim
        text: "No bets yet: play a round and it shows here."
    }
    Text {
        objectName: "_spinner"
        visible: false
        anchors.centerIn: parent
        text: "⏳"; font.pixelSize: 48
    }
}
