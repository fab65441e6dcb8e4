import QtQuick
import "../../Common"

// The pets have come: a dog under turning rays, and the way into the pets' house.
AnimatedDialog {
    property var components: ["Animator", "PetsWelcomeDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Pets are here!"
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: 280; height: 260
        Text {
            objectName: "_rays"
            anchors.centerIn: parent
            text: "✺"; color: "#55ffc83c"; font.pixelSize: 300
        }
        Text {
            objectName: "_spriteChanger"
            property var components: ["Image", "PetsSpriteChanger"]
            anchors.centerIn: parent
            text: "🐶"; font.pixelSize: 140
        }
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 370 }
        text: "Settle them in your house, feed them and collect what they bring."
    }
    PillButton {
        objectName: "_continueButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "Continue"
    }
}
