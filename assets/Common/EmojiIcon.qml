import QtQuick

// An emoji icon: its text drawn once a size into a picture (the engine's "vorlemoji" pictures)
// that every icon of the same text and size shares, where a Text would read the colour font's
// glyph pictures again each time it is laid out. As large as the Text of the same text and pixel
// size, and placed the same.
Image {
    property string text
    property int pixelSize: 14
    source: text.length > 0 ? "image://vorlemoji/" + pixelSize + "/" + encodeURIComponent(text) : ""
}
