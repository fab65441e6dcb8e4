import QtQuick
import "../../Common"

// The club's result in a finished club league tour: the league's cup with the club's place, what
// the place won, and the button that takes it (or closes without a prize).
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanLeagueRewardsDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 150; height: 150; radius: 75
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -75 }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 76 }
        Image {
            objectName: "_cupImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            width: 56; height: 56; radius: 28
            color: Theme.accent
            border { color: "white"; width: 3 }
            anchors { right: parent.right; bottom: parent.bottom }
            VText {
                objectName: "_cupsCountText"
                anchors.centerIn: parent
                color: "white"; wrapMode: Text.NoWrap
                font { pixelSize: Theme.fontTitle; bold: true }
                text: "1"
            }
        }
    }
    VText {
        objectName: "_placeRewardText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        font.pixelSize: Theme.fontBody
        text: ""
    }
    Rectangle {
        objectName: "productsPanel"
        width: parent.width - 60; height: 160
        radius: Theme.radiusMedium
        color: "#f3eefc"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        Item {
            objectName: "_productsContainer"
            property var components: ["RewardsPanel"]
            anchors.fill: parent
            Row {
                objectName: "_rewardsContainer"
                anchors.centerIn: parent
                spacing: Theme.spacingSmall
            }
        }
    }
    Item {
        objectName: "_bottomPanel"
        width: 300; height: 64
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        PillButton {
            objectName: "_okButton"
            width: 300
            anchors.centerIn: parent
            VText {
                objectName: "_buttonText"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Get reward"
            }
        }
    }
    // Shown after the prizes' flight while the season pass holds a reward.
    Rectangle {
        objectName: "_vorlPassPanel"
        visible: false
        width: parent.width - 60; height: 110; radius: Theme.radiusMedium; color: "#2e1f4d"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                color: "white"; font.bold: true; text: "Vorl Pass" }
        PillButton {
            objectName: "_vorlPassButton"
            width: 260
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            VText { anchors.centerIn: parent; color: "white"; font.bold: true; text: "To the pass" }
        }
        CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 8 } }
    }
}
