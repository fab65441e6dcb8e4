import QtQuick

// The store's price on a buy button; an hourglass stands in its place until the store has told
// the price, so the button never shows blank.
Text {
    id: price
    objectName: "_priceText"
    textFormat: Text.PlainText
    Text {
        anchors.centerIn: parent
        visible: price.text.length === 0
        text: "⏳"
        font.pixelSize: 20
    }
}
