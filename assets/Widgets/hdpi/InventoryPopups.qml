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

    // The rarity's tint over the whole popup: the rarity table names it by a coloured square,
    // which tints the card rather than standing in it as a second, smaller frame.
    component RarityBackdrop: Rectangle {
        property var components: ["Image"]
        property string emoji: ""
        anchors.fill: parent
        opacity: 0.18
        color: emoji === "🟦" ? "#3f7fd8" : emoji === "🟪" ? "#9b4fe0" : emoji === "🟨" ? "#e0a020"
             : emoji === "🟥" ? "#e04060" : emoji === "⬜" ? "#9a94ad" : "transparent"
    }

    // The item popup; a preview of the good on the own card, when given, stands over its title.
    component ItemPopup: Rectangle {
        default property alias preview: previewSlot.data
        property bool hasPreview: false
        visible: false
        // As tall as what it shows: a popup without a title or a timer has no empty foot.
        width: 300; height: itemColumn.height + 40
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        // The rarity's backdrop is the popup's own edge: one frame, not a second one inside it.
        RarityBackdrop { objectName: "_dialogBackground"; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Column {
            id: itemColumn
            anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 28
            spacing: 8
            Item { id: previewSlot; visible: hasPreview; width: parent.width; height: hasPreview ? 92 : 0 }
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


    ItemPopup {
        objectName: "_inventoryItemPopup"
        property var components: ["OpacityGroup", "InventoryItemPopup"]
    }

    // The own card's photo and first name in a popup's preview.
    component OwnCard: Item {
        property alias avatarName: avatar.objectName
        property alias nameName: nameRow.objectName
        default property alias extra: extraSlot.data
        anchors.fill: parent
        Item {
            id: avatar
            property var components: ["PlayerAvatarWithBadge"]
            width: 72; height: 72
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            Rectangle { anchors.fill: parent; radius: 36; color: Theme.panelSoft }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 4 } }
            Image { objectName: "_badge"; property var components: ["Image"]; width: 30; height: 30
                    anchors { right: parent.right; bottom: parent.bottom; margins: -4 } }
        }
        Column {
            anchors { left: parent.left; leftMargin: 84; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 6
            Item {
                id: nameRow
                property var components: ["NameWithColor"]
                width: parent.width; height: 26
                Text { objectName: "_nameText"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            Item { id: extraSlot; width: parent.width; height: childrenRect.height }
        }
    }

    component SampleMessage: Rectangle {
        width: parent ? parent.width : 160; height: 40; radius: 16; color: Theme.panelSoft
    }

    ItemPopup {
        objectName: "_inventoryItemBadgePopup"
        property var components: ["OpacityGroup", "InventoryItemBadgePopup"]
        hasPreview: true
        Item {
            objectName: "_playerAvatarWithBadge"
            property var components: ["PlayerAvatarWithBadge"]
            width: 84; height: 84
            anchors.centerIn: parent
            Rectangle { anchors.fill: parent; radius: 42; color: Theme.panelSoft }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors { fill: parent; margins: 4 } }
            Image { objectName: "_badge"; property var components: ["Image"]; width: 34; height: 34
                    anchors { right: parent.right; bottom: parent.bottom; margins: -4 } }
        }
    }

    ItemPopup {
        objectName: "_inventoryItemNameColorPopup"
        property var components: ["OpacityGroup", "InventoryItemNameColorPopup"]
        hasPreview: true
        OwnCard { avatarName: "_playerAvatar"; nameName: "_nameWithColor" }
    }

    ItemPopup {
        objectName: "_inventoryItemMessageColorPopup"
        property var components: ["OpacityGroup", "InventoryItemMessageColorPopup"]
        hasPreview: true
        OwnCard {
            avatarName: "_playerAvatar"; nameName: "_nameWithColor"
            SampleMessage {
                // The colour's gradient over the sample bubble; none leaves it plain.
                Rectangle {
                    id: sampleTint
                    objectName: "_messageGradient"
                    property var components: ["UiGradient"]
                    property var gradientStops: []
                    property bool gradientVertical: true
                    readonly property bool plain: gradientStops.length === 0
                    anchors.fill: parent
                    radius: parent.radius
                    opacity: plain ? 0 : 1
                    gradient: Gradient {
                        orientation: sampleTint.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
                        GradientStop { position: 0; color: sampleTint.gradientStops.length ? sampleTint.gradientStops[0].color : "white" }
                        GradientStop { position: 1; color: sampleTint.gradientStops.length ? sampleTint.gradientStops[sampleTint.gradientStops.length - 1].color : "white" }
                    }
                }
                Text { anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } text: "Hi! 👋"
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
            }
        }
    }

    ItemPopup {
        objectName: "_inventoryItemMessageFramePopup"
        property var components: ["OpacityGroup", "InventoryItemMessageFramePopup"]
        hasPreview: true
        OwnCard {
            avatarName: "_playerAvatar"; nameName: "_nameWithColor"
            SampleMessage {
                // The frame's ring around the bubble and its ornament on the corner.
                border { width: 2; color: Theme.gold }
                Text { anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } text: "Hi! 👋"
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                Image { objectName: "_frameView"; property var components: ["Image"]; width: 26; height: 26
                        anchors { right: parent.right; top: parent.top; margins: -8 } }
            }
        }
    }

    Rectangle {
        objectName: "_inventoryEffectPopup"
        property var components: ["OpacityGroup", "InventoryEffectPopup"]
        visible: false
        width: 300; height: 320
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        // The rarity's backdrop is the popup's own edge: one frame, not a second one inside it.
        RarityBackdrop { objectName: "_dialogBackground"; radius: parent.radius }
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
