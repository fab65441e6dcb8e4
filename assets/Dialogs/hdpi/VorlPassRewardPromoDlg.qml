import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// After the first free prize of a player without premium: that prize, how far the next one is,
// and the premium pass's packs.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassRewardPromoDialogView"]
    panelWidth: 540
    panelHeight: 560 + packs.height
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        objectName: "_saleSticker"
        visible: false
        width: 84; height: 34; radius: 17
        color: Theme.accent
        anchors { left: parent.left; top: parent.top; margins: 18 }
        VText { anchors.centerIn: parent; text: "SALE"; color: "white"; font { pixelSize: 14; bold: true } }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        text: "Your first prize!"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: prize
        width: 150; height: 160; radius: Theme.radiusLarge
        color: "#f1e9ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        Item {
            objectName: "_prizeWidget"
            property var components: ["VorlPassPrizeWidget"]
            anchors.fill: parent
            Text { objectName: "_icon"; anchors.centerIn: parent; anchors.verticalCenterOffset: -12; font.pixelSize: 64 }
            Text { objectName: "_count"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                   textFormat: Text.PlainText; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: 16 }
        color: Theme.textOnLight
    }
    Item {
        objectName: "_advantagePanelContainer"
        visible: false
        anchors { left: parent.left; right: parent.right; top: prize.bottom; topMargin: 90 }
        height: 170
        W.VorlPassAdvantagePanelControl {
            objectName: "_advantagePanel"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            scale: 0.8
            transformOrigin: Item.Top
        }
    }
    VText {
        objectName: "_expGraphicText1"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: 100 }
        color: Theme.textOnLightDim
        text: "Premium prizes on every level"
    }
    VText {
        objectName: "_expGraphicText2"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: 130 }
        color: Theme.textOnLightDim
        text: "and more Vorl Pass points"
    }
    Column {
        id: packs
        objectName: "_packsContainer"
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: 180 }
    }
    W.VorlPassPopupInfo {
        objectName: "_popupInfo"
        parent: root
        visible: false
        z: 10
    }
}
