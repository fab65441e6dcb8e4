import QtQuick
import "../../Common"

// The pets' season-pass bonus: the season's countdown, the checkpoints of the collector rating lit
// up to the bonus reached, the points still needed, and the ways to the pass and the pets shop.
AnimatedDialog {
    property var components: ["Animator", "PetsVPBonusDialogView"]
    panelWidth: 560
    panelHeight: 620
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Pass points bonus"
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 78 }
        width: bonusTimerText.implicitWidth + 24; height: 28; radius: 14
        color: "#ff8c28"
        Item {
            objectName: "_timer"
            property var components: ["TimerEx"]
            anchors.fill: parent
            Text { id: bonusTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
    }
    Text {
        objectName: "_petsImageSpriteChanger"
        property var components: ["Image", "PetsSpriteChanger"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        text: "🐕"; font.pixelSize: 96
    }
    Item {
        objectName: "_descrptionWithHintRect"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        width: parent.width - 60; height: 40
        VText {
            objectName: "_bonusDescription"
            anchors.centerIn: parent
            wrapMode: Text.NoWrap
            font.bold: true
            text: "Rise your collector rating"
        }
        Item {
            id: hintButton
            objectName: "_hintButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: hintButton.clicked() }
        }
    }
    // The ladder stands on a dark band: its colours are light on dark.
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
        width: 500; height: 110; radius: Theme.radiusMedium
        color: Theme.surfaceDim
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 312 }
        spacing: 0
        Repeater {
            model: 5
            Item {
                width: 96; height: 96
                Rectangle { objectName: "_checkpointBlock" + index + "LeftLine"; property var components: ["Image"]
                            x: 0; y: 22; width: 30; height: 6; color: "#50ffffff" }
                Rectangle { objectName: "_checkpointBlock" + index + "RightLine"; property var components: ["Image"]
                            x: 66; y: 22; width: 30; height: 6; color: "#50ffffff" }
                Rectangle {
                    objectName: "_checkpointBlock" + index + "Rect"
                    property var components: ["Image"]
                    x: 26; y: 6; width: 44; height: 38; radius: 8
                    color: "#50ffffff"
                    Text { objectName: "_checkpointBlock" + index + "Points"; anchors.centerIn: parent; textFormat: Text.PlainText
                           color: Theme.textOnDark; text: "–"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                }
                VText { objectName: "_checkpointBlock" + index + "Percent"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 56 }
                        wrapMode: Text.NoWrap; color: "#80ffffff"; font.bold: true; text: "" }
            }
        }
    }
    VText {
        objectName: "_progressDescription"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 420 }
        text: ""
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        spacing: 16
        PillButton { objectName: "_vorlPassButton"; width: 240; text: "To the pass" }
        PillButton { objectName: "_shopButton"; width: 240; baseColor: Theme.positive; edgeColor: Theme.positiveDark; text: "Level up pets" }
    }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 340; height: 90
        radius: Theme.radiusMedium
        color: Theme.panel
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 12 }
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            text: "Collector rating grows as your pets level up and new ones join the house."
        }
    }
}
