import QtQuick
import "../../Common"

// The round's result: the winning fruit, what the round meant for the player and the round of
// today, and the round's winners when it had any; it closes itself when its seconds are up.
AnimatedDialog {
    property var components: ["Animator", "FruitRouletteBetResultsDialogView"]
    property string winnersDependVisibleObjects: "_winnersTitle,_winnersBack,_winnersPlaceholder"
    panelWidth: 500
    panelHeight: winnersBack.visible ? 560 : 400
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 140; height: 140; radius: 70
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -70 }
        VImage {
            objectName: "_fruit"
            property var components: ["Image"]
            anchors.centerIn: parent
            width: 90; height: 90
        }
    }
    VText {
        objectName: "_roundInfo"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 94 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_betDescription"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
    }
    VText {
        objectName: "_winnersTitle"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 222 }
        color: Theme.textOnLightDim
        font.bold: true
        text: "Winners"
    }
    Rectangle {
        id: winnersBack
        objectName: "_winnersBack"
        anchors { left: parent.left; right: parent.right; margins: 24; top: parent.top; topMargin: 252 }
        height: 156; radius: Theme.radiusLarge
        color: "#4a2f6b"
    }
    Row {
        objectName: "_winnersPlaceholder"
        anchors.centerIn: winnersBack
        spacing: 8
    }
    Item {
        objectName: "_timer"
        property var components: ["SecondsCountdownTimer"]
        width: 120; height: 40
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        VText { objectName: "_timerText"; anchors.centerIn: parent; color: Theme.textOnLightDim }
    }
    PillButton {
        objectName: "_closeButton"
        width: 300
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "OK" }
    }
}
