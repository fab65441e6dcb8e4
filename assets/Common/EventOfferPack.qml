import QtQuick

// A pack of the event's offers: its products in two slots (a picture and a count each), the old
// price struck through and the store's price on the buy button. The multiple offer's packs add
// their title and discount as children.
Rectangle {
    id: pack
    // The multiple offer's look; its users name the pack view in `components`.
    property bool multiple: false
    property var slotComponents: multiple ? ["ProductView"] : ["ProductCountWithRectView"]
    property var components: ["EventContestSingleOfferPackView"]
    width: 200; height: 230
    radius: Theme.radiusMedium
    color: "#f6f0fb"
    component Slot: Item {
        width: 72; height: 84
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } text: "🍬"; font.pixelSize: 38 }
        Item {
            objectName: "_rectTransformForAnimate"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 48; height: 48
            Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Text { objectName: "_countText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
               textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    }
    Row {
        objectName: "_productView"
        y: 34; spacing: 8
        anchors.horizontalCenter: parent.horizontalCenter
        Slot { objectName: "_product1"; property var components: pack.slotComponents }
        Slot { objectName: "_product2"; property var components: pack.slotComponents }
    }
    StruckText { objectName: "_oldPriceText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 62 }
           textFormat: Text.PlainText; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 15 } }
    Rectangle {
        objectName: "_buyButton"
        property var components: ["Button"]
        signal clicked()
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: parent.width - 30; height: 44; radius: 22
        color: Theme.positive
        opacity: enabled ? 1 : 0.5
        Text { objectName: "_priceText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
