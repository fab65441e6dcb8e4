import QtQuick
import "../../Common"

// A new sticker rush: its picture, the whole prize, the first level's target and prize, the time
// left, and the one button that starts it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "StickerRushStartDialogView"]
    panelWidth: 520
    panelHeight: 760
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
        height: 210
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#7b3fe4" }
            GradientStop { position: 1; color: "#ef2058" }
        }
        VImage {
            objectName: "_headerImage"
            property var components: ["Image"]
            anchors.centerIn: parent
            width: 150; height: 150
        }
        Rectangle {
            objectName: "_timer"
            property var components: ["TimerEx"]
            anchors { right: parent.right; top: parent.top; margins: 12 }
            width: timerText.implicitWidth + 20; height: 34; radius: 17
            color: "#40000000"
            Text {
                id: timerText
                objectName: "_text"
                anchors.centerIn: parent
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 17; bold: true }
            }
        }
    }
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: 18 }
        text: "Sticker Rush has begun!"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        id: body
        anchors { left: parent.left; right: parent.right; margins: 34; top: title.bottom; topMargin: 10 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Collect stickers of the set to climb the levels and win prizes."
        color: Theme.textOnLightDim
    }
    Row {
        id: prizes
        anchors { horizontalCenter: parent.horizontalCenter; top: body.bottom; topMargin: 20 }
        spacing: 28
        Column {
            spacing: 6
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "First level"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            TrackPrizeView { objectName: "_targetPrizeView"; width: 150; height: 110 }
        }
        Column {
            spacing: 6
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Total prize"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            Rectangle {
                objectName: "_totalRewardView"
                property var components: ["ProductViewAdditionalImage"]
                width: 110; height: 110
                radius: Theme.radiusSmall
                color: Theme.surfaceDim
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } text: "🏆"; font.pixelSize: 46 }
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                    width: 56; height: 56
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_countText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 20; bold: true }
                }
            }
        }
    }
    Item {
        objectName: "_progressBar"
        property var components: ["ImageFillProgressBar"]
        anchors { left: parent.left; right: parent.right; margins: 50; top: prizes.bottom; topMargin: 24 }
        height: 28
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.surfaceDim
            VImage {
                id: bar
                objectName: "_progressImage"
                property var components: ["Image"]
                anchors.fill: parent
                Rectangle { width: parent.width * bar.fillAmount; height: parent.height; radius: height / 2; color: Theme.gold }
            }
            Text {
                objectName: "_progressText"
                anchors.centerIn: parent
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
            }
        }
    }
    PillButton {
        objectName: "_startButton"
        width: 280
        text: "Start"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
