import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// What a league place's loot box may hold: the place and the award's total value on top, then
// the goods, the product ranges and the gift ranges, each row parted from the next by a line.
// The popup stands left of the loot-box button that opened it, its arrow pointing right at the
// button: the view moves the arrow to the button's height and the card along so that it spans
// the arrow, so neither is anchored. The dialog's own panel is only a clear full-screen layer
// that fades them in together, without the panel's pop (a scale would move them off the button).
AnimatedDialog {
    id: root
    property var components: ["Animator", "LootPrizesDialogView"]
    property string firstPlaceColor: "#ffffff"
    property string notFirstPlaceColor: "#000000"
    property Component _frameSlotPrefab: Component { FrameSlot {} }
    property Component _goodsSlotPrefab: Component { PrizeIcon {} }
    property Component _productSlotPrefab: Component { ProductSlot { countColor: Theme.textOnDark } }
    property Component _giftSlotPrefab: Component { PrizeIcon {} }
    panelWidth: width
    panelHeight: height
    Component.onCompleted: {
        panel.z = 1
        panel.color = "transparent"
        panel.shadowed = false
        panel.scale = 1
    }

    component FrameSlot: Column {
        property var components: ["CollectionItemPreviewSlot"]
        width: 96
        spacing: 2
        Item {
            objectName: "_icon"
            property var components: ["PlayerIcon"]
            width: 84; height: 84
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                objectName: "_rotationRoot"
                anchors.fill: parent
                Rectangle { id: rim; anchors.fill: parent; anchors.margins: 8; radius: width / 2
                            color: Theme.surfaceRaised; border { color: "white"; width: 3 } }
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
                Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]
                        anchors.fill: rim; anchors.margins: 4; fillMode: Image.PreserveAspectCrop }
                Item { objectName: "_frameRoot"; anchors.fill: parent }
                Item { objectName: "_giftRoot"; width: 24; height: 24; anchors { right: parent.right; bottom: parent.bottom } }
                Item { objectName: "_hatRoot"; width: 46; height: 46
                       anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -20 } }
            }
        }
        Text { objectName: "_nameField"; visible: false; text: "" }
        Text { objectName: "_caption"; width: parent.width; horizontalAlignment: Text.AlignHCenter
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }

    // The arrow's rectangle is taller than its point, so that the card spanning it keeps its
    // rounded corners clear of the point.
    Item {
        objectName: "_arrow"
        // Centred on the card's right edge: the card covers the point's left half.
        x: 12 + 440 - width / 2
        y: (root.height - height) / 2
        width: 48; height: 96
        Rectangle {
            width: 34; height: 34; rotation: 45
            anchors.centerIn: parent
            color: popupBody.color
        }
    }
    Card {
        id: popupBody
        objectName: "_popupBody"
        x: 12
        y: (root.height - height) / 2
        width: 440
        height: content.height + 44
        radius: Theme.radiusLarge
        color: "#3b2a6e"
        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22 }
            spacing: 12
            Row {
                spacing: 12
                anchors.horizontalCenter: parent.horizontalCenter
                Text { objectName: "_placeIcon"; text: "👑"; font.pixelSize: 34 }
                Rectangle {
                    width: 46; height: 46; radius: 23; color: Theme.gold
                    Text { objectName: "_placeText"; anchors.centerIn: parent; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
                }
            }
            VText {
                objectName: "_placeHeaderText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnDarkDim
                font.pixelSize: Theme.fontBody
            }
            Row {
                spacing: 6
                anchors.horizontalCenter: parent.horizontalCenter
                Text { text: "🪙"; font.pixelSize: 30 }
                Text { objectName: "_overalRewardValueText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            }
            Item { objectName: "_rareRewardsContainer"; width: parent.width; height: 0 }
            Row { objectName: "_goodsContainer"; spacing: 10; anchors.horizontalCenter: parent.horizontalCenter }
            Rectangle { objectName: "_goodsProductsSeparator"; width: parent.width; height: 2; color: "#33ffffff" }
            Row { objectName: "_productsContainer"; spacing: 10; anchors.horizontalCenter: parent.horizontalCenter }
            Rectangle { objectName: "_productsGiftsSeparator"; width: parent.width; height: 2; color: "#33ffffff" }
            Row { objectName: "_giftsContainer"; spacing: 10; anchors.horizontalCenter: parent.horizontalCenter }
        }
        CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    }
}
