import QtQuick

// The store's price on a buy button; a turning spinner stands in its place until the store has
// told the price, so the button never shows blank.
Text {
    id: price
    objectName: "_priceText"
    textFormat: Text.PlainText
    Item {
        id: spinner
        anchors.centerIn: parent
        width: 20; height: 20
        visible: price.text.length === 0
        Repeater {
            model: 8
            Rectangle {
                required property int index
                width: 4; height: 4; radius: 2
                color: price.color
                opacity: 0.25 + 0.75 * index / 7
                x: spinner.width / 2 - 2 + 8 * Math.sin(index * Math.PI / 4)
                y: spinner.height / 2 - 2 - 8 * Math.cos(index * Math.PI / 4)
            }
        }
        RotationAnimator on rotation {
            running: spinner.visible
            from: 0; to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
