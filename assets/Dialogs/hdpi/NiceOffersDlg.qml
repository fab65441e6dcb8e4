import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// A nice offer: its packs, each with the player's photo, the products and the store price beside
// the price before the offer, under the offer's countdown.
AnimatedDialog {
    id: root
    property var components: ["Animator", "NiceOffersDialogView"]
    panelWidth: 580
    panelHeight: 820

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 18; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🎁"; font.pixelSize: 56 }
    VText {
        objectName: "_descriptionText"
        x: 40; y: 94; width: root.panelWidth - 80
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
        NiceOfferItemView { objectName: "_item0"; width: root.panelWidth - 60 }
        NiceOfferItemView { objectName: "_item1"; width: root.panelWidth - 60 }
        NiceOfferItemView { objectName: "_item2"; width: root.panelWidth - 60 }
    }
}
