import QtQuick
import "../../Common"

// The pets' safe: what it holds, the share that can be taken on a bar, the feedings made, and
// the take button whose disabled press tells what is missing. Open while the league-points sale
// runs, with its countdown.
AnimatedDialog {
    property var components: ["Animator", "PetsStorageDialogView"]
    panelWidth: 520
    panelHeight: 620
    Component.onCompleted: panel.z = 1
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: "Safe"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        id: balloon
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
        width: 400; height: 50; radius: 25
        color: Theme.surfaceDim
        VText {
            objectName: "_storageBalloonText"
            wrapMode: Text.NoWrap
            anchors.centerIn: parent
            color: Theme.textOnDark
            font.bold: true
        }
    }
    Item {
        objectName: "_animRt"
        anchors { horizontalCenter: parent.horizontalCenter; top: balloon.bottom; topMargin: 16 }
        width: 180; height: 160
        Text { objectName: "_closedStorage"; anchors.centerIn: parent; text: "🔒"; font.pixelSize: 110 }
        Text { objectName: "_openedStorage"; anchors.centerIn: parent; text: "🔓"; font.pixelSize: 110; visible: false }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: balloon.bottom; topMargin: 170 }
        width: storageTimerText.implicitWidth + 18; height: 26; radius: 13
        color: "#ff8c28"
        visible: false
        Text { id: storageTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
    }
    VText {
        objectName: "_progressBalloonText"
            wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: balloon.bottom; topMargin: 206 }
        color: Theme.textOnLight
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: balloon.bottom; topMargin: 240 }
        width: 400; height: 20; radius: 10
        color: "#33000000"
        VImage {
            id: storageFill
            objectName: "_progressBar"
            property var components: ["Image"]
            anchors.fill: parent
            Rectangle { width: parent.width * storageFill.fillAmount; height: parent.height; radius: 10; color: Theme.gold }
            Item {
                objectName: "_barHintPoint"
                // At the fill's end: the bar's width times the share.
                x: parent.width * storageFill.fillAmount
                width: 0; height: parent.height
                Rectangle { x: -7; y: -6; width: 14; height: 32; radius: 7; color: Theme.accent }
            }
        }
    }
    VText {
        objectName: "_buttonLabelText"
            wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 118 }
        color: Theme.textOnLightDim
    }
    Item {
        objectName: "_buttonWithHint"
        property var components: ["ButtonWithHint"]
        property string disableButtonStateColor: "#6b6280"
        property string disableTextStateColor: "#d8d2e4"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 320; height: 72
        Rectangle {
            id: takeButton
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            radius: height / 2
            color: Theme.positiveDark
            opacity: enabled ? 1 : 0.6
            Rectangle {
                objectName: "_buttonFace"
                property var components: ["Image"]
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: parent.height - 5
                radius: height / 2
                color: Theme.positive
            }
            VText {
                objectName: "_buttonText"
            wrapMode: Text.NoWrap
                anchors.centerIn: parent
                color: "white"
                font.bold: true
            }
            MouseArea { anchors.fill: parent; enabled: takeButton.enabled; onClicked: takeButton.clicked() }
        }
        Rectangle {
            objectName: "_hint"
            property var components: ["OpacityGroup", "PopupWithText"]
            visible: false
            width: 320; height: 80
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
            }
        }
    }
}
