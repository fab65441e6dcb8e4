import QtQuick
import "../../Common"

// The result of a finished event competition: the event's reward icon, the player's place, the
// prizes, and the button that takes them (or closes without a prize).
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventContestCompetitionRewardsDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_particles"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -70 }
        width: 300; height: 90
        Text { anchors.left: parent.left; anchors.top: parent.top; text: "✨"; font.pixelSize: 40 }
        Text { anchors.right: parent.right; anchors.top: parent.top; anchors.topMargin: 16; text: "🎉"; font.pixelSize: 40 }
    }
    Rectangle {
        width: 140; height: 140; radius: 70
        color: "#fff4d6"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -70 }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 72 }
        Image {
            objectName: "_icon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Event"
    }
    VText {
        objectName: "_placeRewardText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        color: Theme.textOnLightDim
        text: ""
    }
    Rectangle {
        objectName: "_bottomPanel"
        width: parent.width - 60; height: 150
        radius: Theme.radiusMedium
        color: "#fff4d6"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        Item {
            objectName: "_prizesPlace"
            property var components: ["RewardsPanel"]
            anchors.fill: parent
            Row {
                objectName: "_rewardsContainer"
                anchors.centerIn: parent
                spacing: Theme.spacingSmall
            }
        }
    }
    PillButton {
        objectName: "_button"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText {
            objectName: "_buttonText"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            color: "white"; font.bold: true; wrapMode: Text.NoWrap
            text: "Take"
        }
    }
}
