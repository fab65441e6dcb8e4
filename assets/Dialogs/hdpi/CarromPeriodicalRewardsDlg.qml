import QtQuick
import "../../Common"

// Carrom's free tokens: each reward with its amount, a take button when ready and the time left
// while it is locked.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CarromPeriodicalRewardsDialogView"]
    panelWidth: 500
    panelHeight: 520
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: "🎁"; font.pixelSize: 54 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        text: "Free tokens"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 150; bottom: parent.bottom; bottomMargin: 24; leftMargin: 24; rightMargin: 24 }
        contentHeight: list.height
        clip: true
        Column {
            id: list
            objectName: "_content"
            width: parent.width
            spacing: 12
        }
    }

    property Component _rewardTemplate: Component {
        Rectangle {
            property var components: ["MiniGamePeriodicalRewardView"]
            width: 452; height: 96
            radius: Theme.radiusMedium
            color: Theme.panelSoft
            Rectangle {
                objectName: "_rewardGradient"
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#fff3c4" }
                    GradientStop { position: 1; color: "#ffe08a" }
                }
            }
            Rectangle {
                objectName: "_lockedSubstrate"
                anchors.fill: parent
                radius: parent.radius
                color: "#e4dfec"
                visible: false
            }
            Text { anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter } text: "🪙"; font.pixelSize: 44 }
            Image {
                objectName: "_image"
                property var components: ["RawPicture", "RemoteRawImage"]
                width: 60; height: 60
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_amount"
                anchors { left: parent.left; leftMargin: 86; verticalCenter: parent.verticalCenter }
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Text {
                objectName: "_timer"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                color: Theme.textOnLightDim
                visible: false
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            PillButton {
                objectName: "_button"
                text: "Take"
                baseColor: Theme.positive
                edgeColor: Theme.positiveDark
                implicitWidth: 150; implicitHeight: 60
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            }
        }
    }
}
