import QtQuick
import "../../Common"

// Where a new profile photo comes from.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PhotoSelectDialogView"]
    panelWidth: 480
    panelHeight: 356
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "New photo"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Choose where to take your photo from."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PillButton { objectName: "_nativeGalleryButton"; width: 320; baseColor: Theme.accent; edgeColor: Theme.accentDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "From the gallery" }
    }
    PillButton { objectName: "_socialNetworkButton"; width: 320; baseColor: Theme.surface; edgeColor: Theme.surfaceDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 268 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "From my social network" }
    }
}
