import QtQuick
import "../../Common"

// Levels of the season pass for sale: a pack a line, each with its price and the price of one
// level; a sale marks them all.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassLevelsDialogView"]
    panelWidth: 520
    panelHeight: 180 + packs.height
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
        Text { anchors.centerIn: parent; text: "⏫"; font.pixelSize: 66 }
    }
    Rectangle {
        objectName: "_saleLabel"
        visible: false
        width: 84; height: 34; radius: 17
        color: Theme.accent
        anchors { left: parent.left; top: parent.top; margins: 18 }
        VText { anchors.centerIn: parent; text: "SALE"; color: "white"; font { pixelSize: 14; bold: true } }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        objectName: "_levelsDescriptionText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        id: packs
        objectName: "_packsContainer"
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
}
