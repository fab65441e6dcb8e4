import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The premium pass for sale: the season's promise above its packs, each with its price; a gift
// names the player who receives it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassDialogView"]
    panelWidth: 520
    panelHeight: 300 + packs.height
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
        Text { anchors.centerIn: parent; text: "🎟️"; font.pixelSize: 66 }
    }
    Rectangle {
        objectName: "_saleSticker"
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
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Vorl Pass Premium"
    }
    VText {
        objectName: "_description2Text"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        color: Theme.textOnLightDim
        text: "Unlock the premium prizes of every level of the season"
    }
    VText {
        objectName: "_playerRequestText"
        visible: false
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        color: Theme.accent
        font.bold: true
    }
    Column {
        id: packs
        objectName: "_packsContainer"
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
    }
    W.VorlPassPopupInfo {
        objectName: "_popupInfo"
        parent: root
        visible: false
        z: 10
    }
}
