import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// A nice offer: its packs, each with the player's photo, the products and the store price beside
// the price before the offer, under the offer's countdown. One design an offer type.
AnimatedDialog {
    id: root
    property var components: ["Animator", "NiceOffersDialogView"]
    panelWidth: 580
    panelHeight: 860
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component NiceOfferDesign: Item {
        id: design
        property var components: ["NiceOffersDialogContent"]
        property string emblem: "🎁"
        width: parent ? parent.width : 580; height: parent ? parent.height : 860
        Text { x: 0; y: 18; width: design.width; horizontalAlignment: Text.AlignHCenter; text: design.emblem; font.pixelSize: 56 }
        VText {
            objectName: "_descriptionText"
            x: 40; y: 94; width: design.width - 80
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        WidgetTimer {
            objectName: "_offerTimer"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 176 }
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 222 }
            spacing: 14
            NiceOfferItemView { objectName: "_item0"; width: design.width - 60 }
            NiceOfferItemView { objectName: "_item1"; width: design.width - 60 }
            NiceOfferItemView { objectName: "_item2"; width: design.width - 60 }
        }
    }

    property Component _content_goldRush: Component { NiceOfferDesign { emblem: "💰" } }
    property Component _content_roomMaster: Component { NiceOfferDesign { emblem: "👑" } }
    property Component _content_superStyle: Component { NiceOfferDesign { emblem: "👗" } }
}
