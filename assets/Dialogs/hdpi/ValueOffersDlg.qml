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
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 270 }
        spacing: 20
        ValueOfferItem {
            objectName: "_item0"
            width: 140; height: 260
            Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
            OfferSetShelf { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 } }
        }
        ValueOfferItem {
            objectName: "_item1"
            width: 140; height: 260
            Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
            OfferSetShelf { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 } }
        }
        ValueOfferItem {
            objectName: "_item2"
            width: 140; height: 260
            Rectangle { z: -1; anchors { fill: parent; margins: -8 } radius: Theme.radiusMedium; color: "#f3eefc" }
            OfferSetShelf { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 } }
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
