import QtQuick
import "../../Common"

// Asks to turn on notifications under a picture that matches the player's sex.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PushNotificationsGenderedDialogView"]
    panelWidth: 480
    panelHeight: 468
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle { width: 170; height: 170; radius: 85; color: "#ffe4ec"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        Text { anchors.centerIn: parent; text: "💬"; font.pixelSize: 80 }
        VImage { objectName: "_genderedImage"; property var components: ["Image"]; anchors.fill: parent }
    }
    VText { objectName: "_titleText"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 } }
    PillButton { objectName: "_yesButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Turn on" }
    }
}
