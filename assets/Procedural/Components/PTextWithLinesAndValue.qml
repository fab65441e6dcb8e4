import QtQuick
import QtQuick.Layouts
import "../../Common"

// A line of text with a counted value coloured inside it.
Text {
    objectName: "_text"
    color: Theme.textOnDark
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
}
