import QtQuick

// The bank's offer widgets, one card a widget kind (the controller shows the one the options
// name): the bank and not enough money place it above their packs as "_bankWidget".
Column {
    id: root
    // The width of each offer card.
    property real cardWidth: 400
    property var components: ["BankWidgetController"]
    spacing: 12
    visible: false
    Card {
        objectName: "_singleOffer"
        property var components: ["BankWidgetViewSingleOffer"]
        property string widgetType: "1"
        visible: false
        width: root.cardWidth; height: 244
        color: Theme.panel; radius: Theme.radiusMedium
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
                font { pixelSize: Theme.fontBody; bold: true } }
        WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
        // The single offer shows its products big (the packs left between the title and them), pictured from the slot's own table.
        ValueOfferItem { objectName: "_item"; width: parent.width - 32; height: 170
                         components: ["ValueOfferContentItemViewTMPBigItem"]; bigSlots: true
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } }
    }
    Card {
        objectName: "_tripleOffer"
        property var components: ["BankWidgetViewTripleNoviceOffer"]
        property string widgetType: "2,5"
        visible: false
        // Taller by the bonus badges of its tiles, and room under the title for the packs left above
        // each tile.
        width: root.cardWidth; height: 80 + tripleTiles.height
        color: Theme.panel; radius: Theme.radiusMedium
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
                font { pixelSize: Theme.fontBody; bold: true } }
        WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
        Row {
            id: tripleTiles
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 4
            // The tiles keep one height, so their buttons stay in line.
            readonly property real badgeRoom: Math.max(tile0.badgeRoom, tile1.badgeRoom, tile2.badgeRoom)
            ValueOfferItem { id: tile0; objectName: "_item0"; width: 132; height: 150 + tripleTiles.badgeRoom }
            ValueOfferItem { id: tile1; objectName: "_item1"; width: 132; height: 150 + tripleTiles.badgeRoom }
            ValueOfferItem { id: tile2; objectName: "_item2"; width: 132; height: 150 + tripleTiles.badgeRoom }
        }
    }
    Card {
        objectName: "_magicBoxOffer"
        property var components: ["BankWidgetViewSingleMagicBox"]
        property string widgetType: "3"
        visible: false
        width: root.cardWidth; height: 210
        color: Theme.panel; radius: Theme.radiusMedium
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
                font { pixelSize: Theme.fontBody; bold: true } }
        WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
        Item {
            objectName: "_magicBoxItem"
            property var components: ["BankWidgetViewMagicBoxItemTMP"]
            anchors { fill: parent; topMargin: 44 }
            Row {
                objectName: "_productContainer"
                x: 16; spacing: 6
                ProductSlot { objectName: "_coinsProductItem"; visible: false }
            }
            Text { objectName: "_valueText"; anchors { right: parent.right; top: parent.top; rightMargin: 16 }
                   textFormat: Text.PlainText; color: Theme.accent
                   font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                width: 220; height: 44; radius: 22
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                Text { objectName: "_buyButtonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_spinner"; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                       text: "⏳"; visible: false; font.pixelSize: 18 }
            }
            property Component _productSlotTemplate: Component { ProductSlot {} }
        }
    }
    Card {
        objectName: "_petOffer"
        property var components: ["BankWidgetViewPetOffer"]
        property string widgetType: "6"
        visible: false
        width: root.cardWidth; height: 232
        color: Theme.panel; radius: Theme.radiusMedium
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
                font { pixelSize: Theme.fontBody; bold: true } }
        WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
        PetRealOfferWidgetContentItem {
            objectName: "_item"
            width: parent.width - 32
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        }
    }
    Card {
        objectName: "_richEffectOffer"
        property var components: ["BankWidgetRichEffectView"]
        property string widgetType: "7"
        visible: false
        width: root.cardWidth; height: 210
        color: Theme.panel; radius: Theme.radiusMedium
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
                font { pixelSize: Theme.fontBody; bold: true } }
        VText { objectName: "_description"; x: 16; y: 40; width: parent.width - 150; wrapMode: Text.WordWrap
                maximumLineCount: 3; elide: Text.ElideRight; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
        WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
        Rectangle {
            anchors { right: parent.right; top: parent.top; topMargin: 46; rightMargin: 16 }
            width: 110; height: 80; radius: 14; color: Theme.panelSoft
            Text { anchors.centerIn: parent; text: "🚗"; font.pixelSize: 40; visible: preview.status !== Image.Ready }
            Image { id: preview; objectName: "_effectPreview"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            Item { objectName: "_previewButton"; property var components: ["Button"]; anchors.fill: parent }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            spacing: 14
            RichEffectPriceButton { objectName: "_buyForWhilePriceButton"; color: Theme.accent }
            RichEffectPriceButton { objectName: "_buyForeverPriceButton"; color: Theme.positive }
        }
    }
    Card {
        objectName: "_eventContestOffer"
        property var components: ["BankWidgetViewEventContestSingleOffer"]
        property string widgetType: "8"
        visible: false
        width: root.cardWidth; height: 220
        color: Theme.panel; radius: Theme.radiusMedium
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
                font { pixelSize: Theme.fontBody; bold: true } }
        VText { objectName: "_description"; x: 16; y: 40; width: parent.width - 32; elide: Text.ElideRight
                color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall }
        WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
        EventOfferPack {
            objectName: "_item"
            width: 300; height: 150
            color: "transparent"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        }
    }
}
