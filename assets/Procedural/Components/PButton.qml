import QtQuick
import QtQuick.Layouts
import "../../Common"

// A pressable procedural panel.
Rectangle {
    implicitWidth: 160
    implicitHeight: 64
    radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    Text {
        objectName: "_text"
        anchors.centerIn: parent
        color: Theme.textOnDark
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
