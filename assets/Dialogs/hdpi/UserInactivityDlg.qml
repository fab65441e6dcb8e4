import QtQuick
import "../../Common"

// Are you still there? Yes or no before the countdown ends.
AnimatedDialog {
    id: root
    property var components: ["Animator", "UserInactivityDialogView"]
    panelWidth: 480
    panelHeight: 300
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⏰"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Are you still here?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_timer"; color: Theme.accent; font { pixelSize: Theme.fontHeadline; bold: true } wrapMode: Text.NoWrap; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { objectName: "_buttonsLayout"; spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        PillButton { objectName: "_yesButton"; width: 200; baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Yes" }
        }
        PillButton { objectName: "_noButton"; width: 200; baseColor: Theme.accent; edgeColor: Theme.accentDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "No" }
        }
    }
}
