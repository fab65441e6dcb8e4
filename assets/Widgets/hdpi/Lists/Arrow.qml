import QtQuick
import "../../../Common"

// A round arrow button that fades when it cannot be pressed.
Rectangle {
    property alias glyph: label.text
    property var components: ["Button"]
    width: 40; height: 40; radius: 20
    color: "white"
    opacity: enabled ? 1 : 0.35
    Text {
        id: label
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        color: Theme.accent
        font { family: Theme.fontFamily; pixelSize: 30; bold: true }
    }
    MouseArea { anchors.fill: parent }
}
