import QtQuick
import "../../../Common"

// A card of the profile's widget column with its title; its content goes in the column below.
Card {
    id: block
    property alias title: titleText.text
    default property alias content: body.data
    width: parent ? parent.width : 480
    height: body.y + body.childrenRect.height + 16
    VText {
        id: titleText
        x: 18; y: 12
        color: Theme.textOnDark
        font { pixelSize: Theme.fontBody; bold: true }
    }
    Item {
        id: body
        x: 18; y: titleText.text === "" ? 14 : 50
        width: block.width - 36
    }
}
