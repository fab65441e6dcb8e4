import QtQuick
import "../../Common"

// The spy game's end: the outcome, the players with their roles and the player's reward; it closes by itself.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyGameEndDialogView"]
    panelWidth: 480
    panelHeight: 440
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Image { objectName: "_headerImage"; property var components: ["Image"]; width: 64; height: 64
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 } }
    VText {
        objectName: "_titleText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: ""
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 146 }
        color: Theme.textOnLightDim
        text: ""
    }
    Row {
        objectName: "_playersContainer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 188 }
        spacing: 10
        Repeater {
            model: 4
            Column {
                objectName: "_player" + index
                width: 96; spacing: 2
                Rectangle {
                    width: 56; height: 56; radius: 28; color: Theme.surfaceRaised
                    anchors.horizontalCenter: parent.horizontalCenter
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
                    Text { objectName: "_player" + index + "Number"; anchors { right: parent.right; bottom: parent.bottom }
                           color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                Text { objectName: "_player" + index + "Name"; width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                       color: Theme.textOnLight; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    Text { objectName: "_player" + index + "RoleIcon"; textFormat: Text.PlainText; font.pixelSize: Theme.fontSmall }
                    Text { objectName: "_player" + index + "Role"; color: Theme.textOnLightDim; textFormat: Text.PlainText
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                }
            }
        }
    }
    // The reward is spy points, which the profile counts: its mark says so, never coins.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        spacing: 8
        VText {
            objectName: "_yourRewardAmountText"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.positive
            font { pixelSize: Theme.fontTitle; bold: true }
            text: "+0"
        }
        VText {
            anchors.verticalCenter: parent.verticalCenter
            text: "🕵️ spy points"
            color: Theme.textOnLightDim
            font { pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
