import QtQuick
import "../../Common"

// Asks to turn on notifications, with the unread message count. The texts lay out right-to-left scripts too.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PushNotificationsSmallDialogView"]
    panelWidth: 480
    panelHeight: 322
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💌"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle { objectName: "_counterBadge"; width: 52; height: 52; radius: 26; color: Theme.accent; visible: counter.visible; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 46; top: parent.top; topMargin: -64 }
        VText { id: counter; objectName: "_counter"; anchors.centerIn: parent; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
    }
    VText { objectName: "_titleText"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 174 } }
    PillButton { objectName: "_yesButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 234 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Turn on" }
    }
}
