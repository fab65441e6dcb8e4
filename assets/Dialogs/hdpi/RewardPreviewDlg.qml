import QtQuick
import "../../Common"

// What a relation level unlocks.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RewardPreviewDialogView"]
    panelWidth: 480
    panelHeight: 436
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle { objectName: "_headerImage"; width: 170; height: 170; radius: Theme.radiusLarge; color: "#ffe4ec"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 84 }
    }
    VText { objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: ""; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 222 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_description"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 278 } }
    PillButton { objectName: "_button"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 348 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Great!" }
    }
    VText { objectName: "_bottom"; text: "Reach the next level to unlock it"; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } }
}
