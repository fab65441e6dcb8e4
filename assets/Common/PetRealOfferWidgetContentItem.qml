import QtQuick

// The timed pets offer's content in its widget: the pet in short, a day of its yield, the food
// of the pack, the discount and the price with the old one crossed out.
Item {
    id: item
    property var components: ["PetRealOfferWidgetContentItemView"]
    width: 420; height: 176
    // The pet in short.
    Item {
        id: petCard
        objectName: "_petShortInfoItems"
        property var components: ["PetShortInfoItem"]
        width: 96; height: 142
        PetCardBody { width: 160; height: 236; scale: 0.6; transformOrigin: Item.TopLeft }
    }
    Text { objectName: "_descriptionText"; anchors { left: petCard.right; leftMargin: 12; right: parent.right; top: parent.top }
           wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
           textFormat: Text.PlainText; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    // A day of the pet's yield, its pet boxes and the pack's food.
    Row {
        anchors { left: petCard.right; leftMargin: 12; top: parent.top; topMargin: 36 }
        spacing: 6
        Row { objectName: "_rewardsPanel"; spacing: 6 }
        Item {
            objectName: "_petBoxView"
            property var components: ["PetBoxViewWithCount"]
            visible: false
            width: 60; height: 76
            Rectangle { width: 60; height: 56; radius: 14; color: Theme.panelSoft }
            Text { x: 8; y: 6; width: 44; height: 44; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                   text: "🎁"; font.pixelSize: 28; visible: boxImage.status !== Image.Ready }
            Image { id: boxImage; objectName: "_petBoxImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    x: 8; y: 6; width: 44; height: 44; fillMode: Image.PreserveAspectFit }
            Text { objectName: "_amount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                   textFormat: Text.PlainText; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Item {
            width: 60; height: 76
            Rectangle { width: 60; height: 56; radius: 14; color: Theme.panelSoft }
            VImage { objectName: "_foodIcon"; property var components: ["Image", "PetsSpriteChanger"]
                     x: 10; y: 8; width: 40; height: 40; emoji: "🍖" }
            Text { objectName: "_foodCount"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                   textFormat: Text.PlainText; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
    Text {
        objectName: "_discountText"
        visible: false
        anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 44 }
        textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        Rectangle { anchors { fill: parent; leftMargin: -8; rightMargin: -8; topMargin: -4; bottomMargin: -4 }
                    z: -1; radius: height / 2; color: Theme.accent }
    }
    Row {
        anchors { left: petCard.right; leftMargin: 12; bottom: parent.bottom }
        spacing: 12
        StruckText { objectName: "_oldPriceText"; anchors.verticalCenter: parent.verticalCenter; visible: false
               textFormat: Text.PlainText; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
        Rectangle {
            objectName: "_buyButton"
            property var components: ["Button"]
            width: 150; height: 42; radius: 21
            color: Theme.positive
            opacity: enabled ? 1 : 0.5
            StorePriceText { anchors.centerIn: parent; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    property Component _productSlotTemplate: Component { ProductSlot {} }
}
