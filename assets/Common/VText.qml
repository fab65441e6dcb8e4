import QtQuick

// A text element in the shared look.
Text {
    color: Theme.textOnLight
    font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    wrapMode: Text.WordWrap
}
