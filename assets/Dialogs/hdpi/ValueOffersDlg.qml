import QtQuick
import "../../Common"

// The value offer: its title, a line on the deal and its countdown over its contents, each with
// its products, value label and store price.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ValueOffersDialogView"]
    panelWidth: 500
    panelHeight: 540

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 18; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🏷️"; font.pixelSize: 56 }
    VText {
        objectName: "_titleText"
        x: 40; y: 92; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        x: 40; y: 136; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
    }
    WidgetTimer { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 204 } }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 256 }
        spacing: 20
        OfferPackItem {
            objectName: "_item0"
            width: 140; height: 200
            Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
        }
        OfferPackItem {
            objectName: "_item1"
            width: 140; height: 200
            Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
        }
        OfferPackItem {
            objectName: "_item2"
            width: 140; height: 200
            Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
        }
    }
}
