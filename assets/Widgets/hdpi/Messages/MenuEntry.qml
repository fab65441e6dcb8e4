import QtQuick
import "../../../Common"

// One entry of a small menu card.
Rectangle {
    id: entry
    property alias label: text.text
    property var components: ["Button"]
    signal clicked()
    width: parent ? parent.width : 260
    height: 52
    radius: Theme.radiusSmall
    color: area.pressed ? Theme.panelSoft : "transparent"
    VText { id: text; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            color: Theme.textOnLight }
    MouseArea { id: area; anchors.fill: parent; onClicked: entry.clicked() }
}
