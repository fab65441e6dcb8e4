import QtQuick

// A price or count before the offer, crossed out. The font's own strike line is thinner than a
// pixel once the canvas is scaled down to a phone and vanishes on some rows, so the line is drawn
// here, as thick as the digits' strokes, across the text's width.
Text {
    id: struck
    textFormat: Text.PlainText
    Rectangle {
        visible: struck.text.length > 0
        x: struck.horizontalAlignment === Text.AlignHCenter ? (struck.width - struck.contentWidth) / 2
           : struck.horizontalAlignment === Text.AlignRight ? struck.width - struck.contentWidth : 0
        y: (struck.verticalAlignment === Text.AlignVCenter ? (struck.height - struck.contentHeight) / 2
           : struck.verticalAlignment === Text.AlignBottom ? struck.height - struck.contentHeight : 0)
           + struck.contentHeight * 0.53 - height / 2
        width: struck.contentWidth
        height: Math.max(2, Math.round(struck.font.pixelSize / 8))
        color: struck.color
    }
}
