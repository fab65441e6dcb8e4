import QtQuick
import QtQuick.Layouts
import "../../Common"

// A procedural text, shown plain.
Text {
    color: Theme.textOnDark
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
