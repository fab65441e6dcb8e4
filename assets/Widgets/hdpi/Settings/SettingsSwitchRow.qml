import QtQuick
import "../../../Common"

// A labelled switch on a card row; `switchName` names the switch part.
Rectangle {
    property alias label: caption.text
    property alias switchName: toggle.objectName
    width: parent ? parent.width : 400
    height: 72
    radius: Theme.radiusMedium
    color: Theme.surface
    VText {
        id: caption
        anchors { left: parent.left; leftMargin: 18; right: toggle.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        color: Theme.textOnDark
        font { pixelSize: Theme.fontBody }
    }
    VToggle { id: toggle; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } }
}
