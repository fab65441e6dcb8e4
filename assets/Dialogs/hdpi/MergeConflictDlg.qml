import QtQuick
import "../../Common"

// The network already has a player: switch to it or stay.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MergeConflictDialogView"]
    panelWidth: 480
    panelHeight: 320
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🤔"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Account already exists"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "This network already has a game account. Switch to it or stay with the current one."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
        PillButton { objectName: "_stayButton"; width: 200; baseColor: Theme.surface; edgeColor: Theme.surfaceDim
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Stay" }
        }
        PillButton { objectName: "_switchButton"; width: 200; baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Switch" }
        }
    }
}
