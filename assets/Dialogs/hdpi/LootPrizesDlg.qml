import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// What a league place's loot box may hold: the place and the award's total value on top, then
// the goods, the product ranges and the gift ranges, each row parted from the next by a line.
// The arrow points at the loot-box button that opened it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LootPrizesDialogView"]
    property string firstPlaceColor: "#ffffff"
    property string notFirstPlaceColor: "#000000"
    property Component _frameSlotPrefab: Component { FrameSlot {} }
    property Component _goodsSlotPrefab: Component { PrizeIcon {} }
    property Component _productSlotPrefab: Component { ProductSlot {} }
    property Component _giftSlotPrefab: Component { PrizeIcon {} }
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1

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

    Rectangle {
        objectName: "_arrow"
        width: 34; height: 34; rotation: 45
        color: "#3b2a6e"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
    }
    Rectangle {
        objectName: "_popupBody"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#3b2a6e"
        Column {
            anchors { fill: parent; margins: 22 }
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
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
