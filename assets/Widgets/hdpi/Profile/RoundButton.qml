import QtQuick
import "../../../Common"

// A round button with an emoji or a sign on it.
Rectangle {
    id: button
    property alias glyph: label.text
    property var components: ["Button"]
    signal clicked()
    width: 56; height: 56; radius: width / 2
    color: mouse.pressed ? "#55000000" : "#33000000"
    opacity: enabled ? 1 : 0.5
    Text {
        id: label
        anchors.centerIn: parent
        color: "white"
        font { family: Theme.fontFamily; pixelSize: 28; bold: true }
    }
    MouseArea { id: mouse; anchors.fill: parent; enabled: button.enabled; onClicked: button.clicked() }
}
