import QtQuick
import "../../Common"

// A medal's stage, what the next stage asks and the way to wear it.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "AchievementMedalProgressDialogView"]
    panelWidth: 500
    panelHeight: 420
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#efe3ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 70 }
    }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
    }
    VText {
        objectName: "_progressText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
    }
    PillButton {
        objectName: "_equipButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { objectName: "_equipButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                font.bold: true; wrapMode: Text.NoWrap; text: "Equip" }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 16 }
    }
}
