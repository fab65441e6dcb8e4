import QtQuick
import "../../Common"

// New pets have come to the house: the way to the gallery and to the pets shop.
AnimatedDialog {
    property var components: ["Animator", "PetsNewPromoDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "New pets!"
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        spacing: 24
        Text { objectName: "_mainSpriteChanger"; property var components: ["Image", "PetsSpriteChanger"]; text: "🐕"; font.pixelSize: 120 }
        Text { objectName: "_chestSpriteChanger"; property var components: ["Image", "PetsSpriteChanger"]; text: "🧰"; font.pixelSize: 90
               anchors.bottom: parent.bottom }
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
        text: "Four new dogs have appeared in the house!"
    }
    PillButton {
        objectName: "_shopButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 112 }
        text: "To the shop"
    }
    PillButton {
        objectName: "_continueButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "Look at them"
    }
}
