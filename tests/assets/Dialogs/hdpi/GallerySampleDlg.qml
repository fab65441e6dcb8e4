import QtQuick
import "../../../../assets/Common"

// The framework's sample dialog in the gallery.
AnimatedDialog {
    property var components: ["Animator", "GallerySampleDialogView"]
    panelWidth: 460
    panelHeight: 400

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 64 }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        objectName: "_titleText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
        font { pixelSize: Theme.fontTitle; bold: true }
        wrapMode: Text.NoWrap
    }
    VText {
        text: "Every dialog stands on this frame"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 }
        color: Theme.textOnLightDim
    }
    Row {
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 186 }
        RewardCell { icon: "🪙"; amount: "×150" }
        RewardCell { icon: "🌹"; amount: "×3" }
        RewardCell { icon: "👑"; amount: "7 d" }
    }
    PillButton {
        text: "Collect"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
