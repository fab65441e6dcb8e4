import QtQuick
import "../../Common"

// A yes/no question with a "don't show again" toggle, on a coloured frame.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MessageConfirmationToggleDialogView"]
    panelWidth: 490
    panelHeight: 360
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backgroundButton"; parent: root; anchors.fill: parent }

    Rectangle {
        objectName: "_backgroundFrame"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#ed6dd1"
        Rectangle {
            objectName: "_background"
            anchors { fill: parent; margins: 5 }
            radius: Theme.radiusLarge - 4
            color: "#e5350048"
        }
    }
    VText {
        id: title
        objectName: "_title"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 44 }
        color: "white"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        spacing: 14
        // Under the question however many lines it takes.
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 20 }
        Item {
            objectName: "_toggleGraphics"
            width: 64; height: 36
            VToggle { objectName: "_toggle"; anchors.fill: parent }
        }
        VText { objectName: "_toggleDescription"; color: "white"; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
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
