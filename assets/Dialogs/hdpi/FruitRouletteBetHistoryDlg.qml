import QtQuick
import "../../Common"
import "../../Widgets/hdpi/FruitRoulette"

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
    // Rows only for the records in sight, each as tall as its fruits make it.
    ListView {
        objectName: "_contentPlaceholder"
        property var components: ["FruitRouletteBetHistoryList"]
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 80; bottomMargin: 24 }
        clip: true; reuseItems: true; cacheBuffer: 0
        spacing: 10
        delegate: VListItem {
            width: ListView.view ? ListView.view.width : 0
            height: record.height
            FruitRouletteBetRecord { id: record; objectName: "_record"; anchors.horizontalCenter: parent.horizontalCenter }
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
    // A list that did not come: it says so, and the button asks again.
    Column {
        objectName: "_failedStub"
        visible: false
        anchors.centerIn: parent
        spacing: 18
        VText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            text: "The bet history could not be loaded."
        }
        PillButton {
            objectName: "_retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240; height: 58
            text: "Try again"
        }
    }
}
