import QtQuick
import "../../Common"

// The offers running now: one card per kind with its countdown; a tap opens the offer.
AnimatedDialog {
    id: root
    property var components: ["Animator", "OffersBlockDialogView"]
    panelWidth: 480
    panelHeight: 760

    component OfferCard: Rectangle {
        id: card
        property var components: ["Button", "SaleOfferItem"]
        property string offerType: "0"
        property string icon: "🎁"
        property string title: ""
        // The picture's components: the pets' card follows the pets' variant.
        property var imageComponents: ["Image"]
        signal clicked()
        width: root.panelWidth - 48; height: 76; radius: Theme.radiusMedium
        color: "#f3eefc"
        visible: false
        VImage {
            objectName: "_image"
            property var components: card.imageComponents
            x: 12; width: 52; height: 52
            anchors.verticalCenter: parent.verticalCenter
            emoji: card.icon
        }
        VText {
            objectName: "_text"
            x: 76; y: 12; width: parent.width - 92
            elide: Text.ElideRight
            text: card.title
            font { pixelSize: Theme.fontBody; bold: true }
        }
        WidgetTimer { x: 76; y: 42 }
        MouseArea { anchors.fill: parent; onClicked: card.clicked() }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        x: 0; y: 24; width: root.panelWidth
        horizontalAlignment: Text.AlignHCenter
        text: "🔥 Offers"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        spacing: 8
        OfferCard { objectName: "_offer0"; offerType: "0"; icon: "💎"; title: "Double action" }
        OfferCard { objectName: "_offer2"; offerType: "2"; icon: "🪙"; title: "Coins sale" }
        OfferCard { objectName: "_offer1"; offerType: "1"; icon: "📦"; title: "Magic boxes" }
        OfferCard { objectName: "_offer3"; offerType: "3"; icon: "💰"; title: "Gold rush" }
        OfferCard { objectName: "_offer5"; offerType: "5"; icon: "👗"; title: "Super style" }
        OfferCard { objectName: "_offer4"; offerType: "4"; icon: "👑"; title: "Lord of the room" }
        OfferCard { objectName: "_offer6"; offerType: "6"; icon: "⚡"; title: "Limited offer" }
        OfferCard { objectName: "_offer7"; offerType: "7"; icon: "🎀"; title: "Special box" }
        // The value offer's card has a second picture for the offer that asks for it.
        OfferCard { objectName: "_offer8"; offerType: "8"; icon: "🏷️"; title: "Best deal"
                    components: ["Button", "SaleOfferMultiImageItem"]
                    property string mainSprite: "emoji:🏷️"; property string additionalSprite: "emoji:🎁" }
        OfferCard { objectName: "_offer9"; offerType: "9"; icon: "📸"; title: "Triple offer" }
        OfferCard { objectName: "_offer10"; offerType: "10"; icon: "🐾"; title: "Pet offer"
                    components: ["Button", "SaleOfferPetItem"]; imageComponents: ["Image", "PetsSpriteChanger"] }
    }
}
