import QtQuick
import "../../Common"

// A won win streak: the player's share of the main prize and the take.
AnimatedDialog {
    property var components: ["Animator", "WinStreakWinDialogView"]
    panelWidth: 480
    panelHeight: 420
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#fff3cc"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 60 }
    }
    VText {
        objectName: "_titleText"
        property var components: ["Text"]
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        text: "Congrats!"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        property var components: ["Text"]
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        font.pixelSize: Theme.fontBody
    }
    // The player, who made the streak.
    Item {
        objectName: "_userAvatar"
        property var components: ["WinStreakUserAvatar"]
        width: 56; height: 56
        anchors { left: parent.left; leftMargin: 36; top: parent.top; topMargin: 237 }
        Rectangle { objectName: "_selectedFrame"; anchors { fill: parent; margins: -4 } radius: width / 2; color: Theme.gold }
        Rectangle { anchors.fill: parent; radius: width / 2; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 28 }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                fillMode: Image.PreserveAspectCrop }
    }
    Rectangle {
        objectName: "_animationStartRect"
        width: 200; height: 70; radius: 20
        color: Theme.panelSoft
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        Row {
            anchors.centerIn: parent
            spacing: 10
            Text { text: "🪙"; font.pixelSize: 36; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_currentRewardText"; property var components: ["Text"]; anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText; wrapMode: Text.NoWrap; text: "0"; font { pixelSize: Theme.fontTitle; bold: true } }
        }
    }
    PillButton {
        objectName: "_rewardButton"
        width: 260; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "Collect"
    }
}
