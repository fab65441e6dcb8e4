import QtQuick
import "../../Common"

// The lent pet has gone: how to have pets for good, and the way to the pets shop.
AnimatedDialog {
    property var components: ["Animator", "TemporaryPetLeaveDialogView"]
    panelWidth: 480
    panelHeight: 500
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_leaveTitle"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Your guest has left"
    }
    Text {
        objectName: "_spriteChanger"
        property var components: ["Image", "PetsSpriteChanger"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        text: "👋"; font.pixelSize: 120
    }
    VText {
        objectName: "_howToGetPetBackDescription"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 270 }
        text: "Pets from the shop stay with you for good."
    }
    PillButton {
        objectName: "_shopButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "To the pets shop"
    }
}
