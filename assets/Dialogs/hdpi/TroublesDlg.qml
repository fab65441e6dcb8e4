import QtQuick
import "../../Common"

// The operators' notice about a known trouble, with a link button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "TroublesDialogView"]
    panelWidth: 480
    panelHeight: 444
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_closeArea"; parent: root; anchors.fill: parent }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🛠️"; font.pixelSize: 60 }
    }

    VText { objectName: "_titleText"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    Rectangle { objectName: "_rawImage"; width: parent.width - 80; height: 120; radius: Theme.radiusMedium; color: Theme.panelSoft; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VText { objectName: "_descriptionText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 274 } }
    Item { width: 320; height: 64; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 354 }
        PillButton { objectName: "_standardButton"; anchors.fill: parent; baseColor: Theme.positive; edgeColor: Theme.positiveDark }
        PillButton { objectName: "_googleButton"; anchors.fill: parent; baseColor: "#4285f4"; edgeColor: "#2f63b8" }
        PillButton { objectName: "_iosButton"; anchors.fill: parent; baseColor: "#1e1333"; edgeColor: "#000000" }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; z: 2 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
