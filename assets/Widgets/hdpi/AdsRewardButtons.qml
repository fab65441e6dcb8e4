import QtQuick
import "../../Common"

// The rewarded-video buttons, one under the other: the reward button with its text, the
// icon-only one, and the bank's coins for a video.
Column {
    spacing: Theme.spacing
    width: 420

    Rectangle {
        objectName: "_rewardButton"
        property var components: ["Button", "OpacityGroup", "AdsRewardButton"]
        signal clicked()
        width: 360; height: 72; radius: 36
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.positive
        Row {
            anchors.centerIn: parent
            spacing: 12
            Image { objectName: "_image"; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_label"
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "_iconButton"
        property var components: ["Button", "AdsRewardIconButton"]
        signal clicked()
        width: 84; height: 84; radius: 42
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.surfaceRaised
        opacity: enabled ? 1 : 0.6
        border { color: Theme.gold; width: 3 }
        Image { objectName: "_image"; anchors { fill: parent; margins: 16 } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "_adsPack"
        property var components: ["AdsPack"]
        width: 150; height: 200; radius: Theme.radiusMedium
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.panel
        Text { y: 18; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "🪙"; font.pixelSize: 50 }
        Text {
            objectName: "_coinsText"
            y: 86; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        PillButton {
            objectName: "_button"
            width: parent.width - 20; height: 48
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            baseColor: Theme.accent
            text: "🎬 Free"
        }
    }
}
