import QtQuick

// A value offer's content: its label, its products (a pair of them big where the tile has big
// slots), its special bonuses, the store price with the old one above and a spinner while the
// store gets ready.
Item {
    id: item
    property var components: ["ValueOfferContentItemViewTMP"]
    property bool isShortTextButton: true
    property bool bigSlots: false
    // The room the bonus badges take under the normal slots (beside the big pair they take none).
    readonly property real badgeRoom: special.visible && !bigSlots ? special.height + 4 : 0
    width: 200; height: 150 + badgeRoom
    Text {
        objectName: "_labelText"
        // Beside the value, never under it.
        anchors { left: parent.left; right: valueText.left; rightMargin: 4 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight; textFormat: Text.PlainText
        color: Theme.textOnLightDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Text {
        id: valueText
        objectName: "_valueText"
        // Level with the label, clear of the tile's timer above it.
        anchors { right: parent.right; top: parent.top }
        textFormat: Text.PlainText
        color: Theme.accent
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    OfferLeftLine {}
    Row {
        id: slots
        objectName: "_productSlots"
        y: 22; spacing: 6; anchors.horizontalCenter: parent.horizontalCenter
        ValueOfferProductSlot { objectName: "_slot0" }
        ValueOfferProductSlot { objectName: "_slot1" }
        ValueOfferProductSlot { objectName: "_slot2" }
        ValueOfferProductSlot { objectName: "_slot3"; visible: false }
    }
    Row {
        id: bigSlotsRow
        objectName: "_productSlotsBig"
        visible: item.bigSlots
        y: 16; spacing: 12; anchors.horizontalCenter: parent.horizontalCenter
        ValueOfferProductSlotBig { objectName: "_bigSlot0"; visible: false }
        ValueOfferProductSlotBig { objectName: "_bigSlot1"; visible: false }
    }
    Column {
        id: special
        objectName: "_specialProductsView"
        property var components: ["ValueOfferSpecialProductsViewTMP"]
        visible: false
        // Under the normal slots; beside the big pair, where the tile has no room under it.
        x: item.bigSlots ? 0 : (item.width - width) / 2
        y: item.bigSlots ? bigSlotsRow.y + (bigSlotsRow.height - height) / 2 : slots.y + slots.height + 4
        spacing: 3
        ValueOfferBonusBadge { objectName: "_vorlPassBadge"; width: item.bigSlots ? (item.width - 200) / 2 : 132; components: ["Button", "ValueOfferSpecialProductViewVorlPassTTMP"]; emoji: "🎟️" }
        ValueOfferBonusBadge { objectName: "_rewardIncreasedBadge"; width: item.bigSlots ? (item.width - 200) / 2 : 132; components: ["Button", "ValueOfferSpecialProductViewRewardIncreasedTMP"]; emoji: "🏆" }
        ValueOfferBonusBadge { objectName: "_pointsWellBadge"; width: item.bigSlots ? (item.width - 200) / 2 : 132; components: ["Button", "ValueOfferSpecialProductViewPointsWellTMP"]; emoji: "⛲"; textName: "Text" }
    }
    StruckText {
        id: oldPrice
        objectName: "_oldPriceText"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buy.top; bottomMargin: 2 }
        textFormat: Text.PlainText
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        color: Theme.textOnLightDim
    }
    Rectangle {
        id: buy
        objectName: "_buyButton"
        property var components: ["Button"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(150, item.width - 10); height: 42; radius: 21
        color: Theme.positive
        opacity: enabled ? 1 : 0.5
        Text {
            objectName: "_priceText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text { objectName: "_spinner"; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
               text: "⏳"; visible: false; font.pixelSize: 16 }
    }
}
