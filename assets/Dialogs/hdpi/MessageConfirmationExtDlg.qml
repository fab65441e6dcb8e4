import QtQuick
import "../../Common"

// A yes/no question with a reward icon and its text.
AnimatedDialog {
    property var components: ["Animator", "MessageConfirmationDialogExtendedView"]
    panelWidth: 490
    panelHeight: 450

    Item {
        objectName: "_dialogView"
        anchors.fill: parent
        Rectangle {
            objectName: "_backImage"
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.panel
        }
        VText {
            objectName: "_title"
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_description"
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            color: Theme.textOnLightDim
        }
        Row {
            spacing: 16
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            Rectangle {
                objectName: "_noButtonImage"
                width: 200; height: 64; radius: 32
                color: Theme.accent
                MouseArea { objectName: "_noButton"; anchors.fill: parent }
                VText { objectName: "_buttonNoTxt"; anchors.centerIn: parent; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
            }
            Rectangle {
                objectName: "_yesButtonImage"
                width: 200; height: 64; radius: 32
                color: Theme.positive
                MouseArea { objectName: "_yesButton"; anchors.fill: parent }
                VText { objectName: "_buttonYesTxt"; anchors.centerIn: parent; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
            }
        }
    }
    Rectangle {
        objectName: "_rewardIconWithText"
        property var components: ["RewardIconWithTextView"]
        width: 150; height: 124; radius: Theme.radiusMedium
        color: Theme.panelSoft
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        VImage { objectName: "_rewardIcon"; property var components: ["Image"]; emoji: "🎁"; width: 56; height: 56; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } }
        VText { objectName: "_rewardText"; property var components: ["TextWithColor"]; property string _defaultColor: "#ff3d77b3"; property string _mainColor: "#ff3d77"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 } }
    }
}
