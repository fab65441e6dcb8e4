import QtQuick
import "../../Common"

// Weddings have opened: the dearest ring, and whether the player wants to hear about proposals.
AnimatedDialog {
    id: root
    property var components: ["Animator", "WeddingAvailableDialogView"]
    panelWidth: 470
    panelHeight: 480
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_ring"
        property var components: ["WeddingRingView"]
        width: 150; height: 150
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -50 }
        Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: parent.height * 0.5 }
        Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
        Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Weddings are open!"
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
        color: Theme.textOnLightDim
        text: "Choose a ring, propose to the one you court and move into a love house together. Shall we tell you when someone proposes to you?"
    }
    Row {
        spacing: 20
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        PillButton {
            objectName: "_noButton"
            width: 180; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "No" }
        }
        PillButton {
            objectName: "_yesButton"
            width: 180
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Yes" }
        }
    }
}
