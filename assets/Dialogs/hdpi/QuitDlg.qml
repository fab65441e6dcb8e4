import QtQuick
import "../../Common"

// Leave the game?
AnimatedDialog {
    id: root
    property var components: ["Animator", "QuitDialogView"]
    panelWidth: 480
    panelHeight: 290
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "👋"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Leave the game?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Your friends will miss you."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        PillButton { objectName: "_cancelButton"; width: 200; baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Stay" }
        }
        PillButton { objectName: "_quitButton"; width: 200; baseColor: Theme.accent; edgeColor: Theme.accentDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Quit" }
        }
    }
}
