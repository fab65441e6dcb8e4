import QtQuick
import "../../Common"

// The inventory's popups beside a good: an item with its equip button, an effect with its
// preview button. Shown by their owner next to the pressed good.
Item {
    width: 540; height: 700

    component PopupButton: Rectangle {
        property alias label: labelText.text
        property alias labelName: labelText.objectName
        property var components: ["Button", "Image"]
        signal clicked()
        width: 200; height: 48; radius: 24
        color: Theme.accent
        Text { id: labelText; anchors.centerIn: parent; text: ""; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Rectangle {
        objectName: "_itemPopup"
        property var components: ["OpacityGroup", "InventoryItemPopup"]
        visible: false
        width: 300; height: 340
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Image { objectName: "_dialogBackground"; property var components: ["Image"]; anchors { fill: parent; margins: 6 } opacity: 0.18 }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Column {
            anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 28
            spacing: 8
            VText { objectName: "_title"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLight
                    wrapMode: Text.WordWrap; font { pixelSize: Theme.fontBody; bold: true } }
            Item {
                width: parent.width; height: 132
                Rectangle { anchors.centerIn: parent; width: 120; height: 120; radius: 60; color: Theme.panelSoft }
                Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 64 }
                Image { objectName: "_goodsIcon"; property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.centerIn: parent; width: 120; height: 120; fillMode: Image.PreserveAspectFit }
                Rectangle {
                    objectName: "_rarity"
                    property var components: ["RaritySticker"]
                    visible: false
                    anchors { right: parent.right; top: parent.top }
                    width: 84; height: 26; radius: 13; color: Theme.accent
                    Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; anchors.fill: parent; radius: 13; color: "transparent" }
                    Text { objectName: "_rarityText"; anchors.centerIn: parent; text: ""; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                }
                VText { objectName: "_levelText"; visible: false; anchors { left: parent.left; bottom: parent.bottom }
                        color: Theme.accent; font { pixelSize: Theme.fontSmall; bold: true } }
            }
            VText { objectName: "_timerText"; visible: false; width: parent.width; horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.StyledText; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            PopupButton { objectName: "_wearButton"; labelName: "_wearButtonText"; anchors.horizontalCenter: parent.horizontalCenter }
            PopupButton { objectName: "_isLockedPromoButton"; labelName: "_lockedPromoButtonText"; visible: false
                          color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    Rectangle {
        objectName: "_effectPopup"
        property var components: ["OpacityGroup", "InventoryEffectPopup"]
        visible: false
        width: 300; height: 320
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Image { objectName: "_dialogBackground"; property var components: ["Image"]; anchors { fill: parent; margins: 6 } opacity: 0.18 }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Column {
            anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 28
            spacing: 8
            Item {
                width: parent.width; height: 120
                Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 64 }
                Image { objectName: "_goodsIcon"; property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.centerIn: parent; width: 110; height: 110; fillMode: Image.PreserveAspectFit }
            }
            VText { objectName: "_timerText"; visible: false; width: parent.width; horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.StyledText; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
            PopupButton { objectName: "_previewButton"; label: "👁"; color: Theme.surface; anchors.horizontalCenter: parent.horizontalCenter }
            PopupButton { objectName: "_equipButton"; label: "Equip"; anchors.horizontalCenter: parent.horizontalCenter }
            PopupButton { objectName: "_howToGetButton"; label: "?"; visible: false; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
