import QtQuick
import "../../Common"
import "../../Widgets/hdpi/FruitRoulette"

// The player won a jackpot: the coins; it closes itself when its seconds are up.
AnimatedDialog {
    property var components: ["Animator", "FruitRouletteJackpotWinSelfDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#fff3c4"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        FruitRouletteJackpotAnimated {
            objectName: "_jackpotAnimatedPanel"
            anchors.centerIn: parent
            width: 150; height: 150
        }
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        text: "You won the jackpot!"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_valueText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.gold
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        font { pixelSize: 40; bold: true }
    }
    Item {
        objectName: "_timer"
        property var components: ["SecondsCountdownTimer"]
        width: 120; height: 36
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        VText { objectName: "_timerText"; anchors.centerIn: parent; color: Theme.textOnLightDim }
    }
    PillButton {
        objectName: "_closeButton"
        width: 300
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Great!" }
    }
}
