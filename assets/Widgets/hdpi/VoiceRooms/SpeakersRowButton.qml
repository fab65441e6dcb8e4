import QtQuick
import "../../../Common"

// A small button of a player list row.
Rectangle {
    id: button
    property alias text: caption.text
    property var components: ["Button"]
    signal clicked()
    width: 52; height: 52
    radius: 26
    color: Theme.surfaceRaised
    opacity: enabled ? 1 : 0.5
    Text {
        id: caption
        anchors.centerIn: parent
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
