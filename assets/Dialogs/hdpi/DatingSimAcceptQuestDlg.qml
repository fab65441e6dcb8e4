import QtQuick
import "../../Common"

// The quest done, in the older form: one continue button back to the story, a cross, and in the
// tutorial a hint bubble pointing at the button with a hand.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingSimAcceptQuestDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💌"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Quest completed"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Your story goes on."
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    PillButton {
        id: continueButton
        objectName: "_continueButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Continue" }
    }
    Rectangle {
        objectName: "_popupWithTextWithoutAutoHide"
        visible: false
        anchors { horizontalCenter: continueButton.horizontalCenter; bottom: continueButton.top; bottomMargin: 14 }
        width: 300; height: 56; radius: 18; color: "white"; border.color: "#f7c6d6"
        VText { anchors.centerIn: parent; color: Theme.textOnLight; font.pixelSize: Theme.fontSmall; text: "Tap to go on with the story" }
    }
    Item {
        objectName: "_handAnimator"
        property var components: ["Animator"]
        property var params: ({})
        anchors { left: continueButton.right; leftMargin: -40; top: continueButton.verticalCenter }
        width: 60; height: 60
        Text { anchors.centerIn: parent; text: "👆"; font.pixelSize: 54; opacity: parent.params.Visible ? 1 : 0 }
    }
}
