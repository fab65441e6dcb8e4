import QtQuick
import QtQuick.Layouts
import "../../Common"

// The player's name, shown plain.
Item {
    implicitWidth: 200
    implicitHeight: 40
    Text {
        objectName: "_nameText"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
}
