import QtQuick
import "../../Common"

// Not enough space for a content download: open the storage settings or retry.
AnimatedDialog {
    id: root
    property var components: ["Animator", "NoFreeSpaceDialogView"]
    panelWidth: 480
    panelHeight: 310
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💾"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Not enough space"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Free some space on your device to download the game's pictures."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        PillButton { objectName: "_settingsButton"; width: 200; baseColor: Theme.surface; edgeColor: Theme.surfaceDim
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Settings" }
        }
        PillButton { objectName: "_retryButton"; width: 200; baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Retry" }
        }
    }
}
