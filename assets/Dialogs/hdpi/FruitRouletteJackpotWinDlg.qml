import QtQuick
import "../../Common"
import "../../Widgets/hdpi/FruitRoulette"

// Another player won a jackpot: the coins, the winner and a button that opens the roulette; it
// closes itself when its seconds are up.
AnimatedDialog {
    property var components: ["Animator", "FruitRouletteJackpotWinDialogView"]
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
        text: "won the jackpot!"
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
    // The winner: photo, then the name with its icons and clan emblem, then the medals.
    Row {
        spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 74 }
        Image {
            objectName: "_playerAvatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            width: 34; height: 34
            fillMode: Image.PreserveAspectCrop
        }
        Row {
            id: winnerRow
            objectName: "_nameWithAdditionInfo"
            property var components: ["NameWithAdditionInfo"]
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Row {
                objectName: "_nameWithIcons"
                property var components: ["NameWithIcons"]
                spacing: 3
                Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
                Text {
                    objectName: "_nameText"
                    color: Theme.textOnLightDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                }
                Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
                Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
            }
            Row {
                objectName: "_achievementMedalsPanel"
                property var components: ["AchievementMedalsPanel"]
                property Component _medalTemplate: Component {
                    Item {
                        objectName: "medal"
                        property var components: ["AchievementMedalView"]
                        width: 18; height: 18
                        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 13 }
                        Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                    }
                }
                Row { objectName: "_medalsPlaceholder"; spacing: 2; visible: false }
            }
        }
    }
    PillButton {
        objectName: "_playButton"
        width: 300
        baseColor: Theme.accent; edgeColor: Theme.accentDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Play" }
    }
}
