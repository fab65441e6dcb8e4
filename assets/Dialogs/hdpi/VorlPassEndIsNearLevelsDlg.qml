import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The season ends soon, to a premium player: the prizes two packs of levels reach, and the packs.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassEndIsNearLevelsDialogView"]
    panelWidth: 540
    panelHeight: 660
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_seasonTitle"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        id: ending
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 114 }
        color: Theme.textOnLightDim
        text: "The season ends soon"
    }
    Item {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 146 }
        width: timerRow.width; height: 36
        Row {
            id: timerRow
            spacing: 6
            Text { text: "⏰"; font.pixelSize: 22 }
            Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Row {
        objectName: "_prizesBlock"
        spacing: 16
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 196 }
        Repeater {
            model: 3
            Rectangle {
                objectName: "_prize" + index
                width: 130; height: 150; radius: Theme.radiusLarge
                color: "#f1e9ff"
                Item {
                    objectName: "_prizeWidget"
                    property var components: ["VorlPassPrizeWidget"]
                    anchors.fill: parent
                    Text { objectName: "_icon"; anchors.centerIn: parent; anchors.verticalCenterOffset: -12; font.pixelSize: 60 }
                    Text { objectName: "_count"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                           textFormat: Text.PlainText; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                }
            }
        }
    }
    Row {
        objectName: "_packsBlock"
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 370 }
        W.VorlPassLevelsPack { objectName: "_pack0"; visible: false }
        W.VorlPassLevelsPack { objectName: "_pack1"; visible: false }
    }

    W.VorlPassPopupInfo {
        objectName: "_popupInfo"
        parent: root
        visible: false
        z: 10
    }
}
