import QtQuick

// An offer's pack: a label, its products in a row and the buy button with the store price.
Item {
    id: item
    property var components: ["ValueOfferContentItemViewTMP"]
    width: 200; height: 150
    Text {
        objectName: "_labelText"
        width: parent.width; horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight; textFormat: Text.PlainText
        color: Theme.textOnLightDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Row { objectName: "_productContainer"; y: 22; spacing: 6; anchors.horizontalCenter: parent.horizontalCenter }
    Rectangle {
        objectName: "_buyButton"
        property var components: ["Button"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.min(150, item.width - 10); height: 42; radius: 21
        color: Theme.positive
        opacity: enabled ? 1 : 0.5
        Text {
            objectName: "_buyButtonText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    property Component _productSlotTemplate: Component { ProductSlot {} }
}
