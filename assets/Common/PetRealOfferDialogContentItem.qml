import QtQuick

// The timed pets offer's content in its dialog: the pet alive in its place, its stars, name,
// level and the food of the pack, a day of its yield, the description, the discount and the
// price with the old one crossed out.
Item {
    id: item
    property var components: ["PetRealOfferDialogContentItemView"]
    width: 460; height: 420
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 200; height: 170; radius: Theme.radiusLarge; color: Theme.panelSoft
        Item {
            objectName: "_petsAnimationContainer"
            property var components: ["PetsAnimationContainerView"]
            anchors.centerIn: parent
            width: 110; height: 110
        }
        Text {
            objectName: "_discountText"
            visible: false
            anchors { right: parent.right; top: parent.top; margins: 10 }
            textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            Rectangle { anchors { fill: parent; leftMargin: -8; rightMargin: -8; topMargin: -4; bottomMargin: -4 }
                        z: -1; radius: height / 2; color: Theme.accent }
        }
    }
    Row {
        objectName: "_starsPanel"
        property var components: ["StarsPanelView"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 178 }
        spacing: 2
        Text { objectName: "_star1"; text: "★"; color: Theme.gold; font.pixelSize: 20; visible: false }
        Text { objectName: "_star2"; text: "★"; color: Theme.gold; font.pixelSize: 20; visible: false }
        Text { objectName: "_star3"; text: "★"; color: Theme.gold; font.pixelSize: 20; visible: false }
        Text { objectName: "_star4"; text: "★"; color: Theme.gold; font.pixelSize: 20; visible: false }
        Text { objectName: "_star5"; text: "★"; color: Theme.gold; font.pixelSize: 20; visible: false }
    }
    Text {
        objectName: "_petInfoTitleText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 206 }
        width: parent.width - 24; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
        textFormat: Text.StyledText; color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Text {
        objectName: "_descriptionText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 238 }
        width: parent.width - 40; horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
        textFormat: Text.PlainText; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    // A day of the pet's yield and its pet boxes.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 282 }
        spacing: 8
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
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 14
        StruckText { objectName: "_oldPriceText"; anchors.verticalCenter: parent.verticalCenter; visible: false
               textFormat: Text.PlainText; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
        Rectangle {
            objectName: "_buyButton"
            property var components: ["Button"]
            width: 200; height: 50; radius: 25
            color: Theme.positive
            opacity: enabled ? 1 : 0.5
            StorePriceText { anchors.centerIn: parent; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
        }
    }
    property Component _productSlotTemplate: Component { ProductSlot {} }
}
