import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The value offer: its title, a line on the deal and its countdown over its contents, each with
// its products, packs left, value label, store price and the cosmetic sets it gives.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ValueOffersDialogView"]
    panelWidth: 500
    panelHeight: 700

    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }

    // One design: a background for the player's sex under the emblem, the title, the line on the
    // deal, the countdown and the tiles.
    component ValueOfferDesign: Item {
        id: design
        property var components: ["ValueOffersDialogContentTMP"]
        property string emblem: "🏷️"
        property string _maleBg: "Sprites/value_offer_back_male.png"
        property string _femaleBg: "Sprites/value_offer_back_female.png"
        default property alias tiles: tileRow.data
        width: parent ? parent.width : 500; height: parent ? parent.height : 700
        VImage {
            objectName: "_backImage"
            property var components: ["Image"]
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
            height: 250
            fillMode: Image.Stretch
            opacity: 0.9
        }
        Text { x: 0; y: 18; width: design.width; horizontalAlignment: Text.AlignHCenter; text: design.emblem; font.pixelSize: 56 }
        VText {
            objectName: "_titleText"
            x: 40; y: 92; width: design.width - 80
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_descriptionText"
            x: 40; y: 136; width: design.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
        }
        WidgetTimer { objectName: "_offerTimer"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 204 } }
        Row {
            id: tileRow
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 270 }
            spacing: 20
        }
    }
    component ValueOfferTile: ValueOfferItem {
        width: 140; height: 260
        Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
        // Far enough under the tile that a worn hat, which rises over the photo, clears the price.
        OfferSetShelf { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 44 } }
    }

    // Every type without a design of its own: up to three contents, a short clock.
    property Component _content_default: Component {
        ValueOfferDesign {
            ValueOfferTile { objectName: "_item0" }
            ValueOfferTile { objectName: "_item1" }
            ValueOfferTile { objectName: "_item2" }
        }
    }
    // The additional box: one wide content under the countdown's own words.
    property Component _content_BoxAdditional1: Component {
        ValueOfferDesign {
            components: ["ValueOffersDialogContent"]
            emblem: "🎁"
            ValueOfferItem {
                objectName: "_item0"
                width: 300; height: 260
                Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#fdf1dc" }
                OfferSetShelf { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 44 } }
            }
        }
    }
    W.VorlPassPopupInfo {
        objectName: "_popupInfo"
        visible: false
        z: 10
    }
    Rectangle {
        objectName: "_productHint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 240; height: 70
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 12 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
