import QtQuick
import "../../../Common"

// One choice of a radio group: the round mark, its text and a lock shown for locked choices; the
// three name properties name the parts.
Rectangle {
    id: row
    property alias toggleName: mark.objectName
    property alias textName: caption.objectName
    property alias lockName: lock.objectName
    property alias label: caption.text
    width: parent ? parent.width : 400
    height: 64
    radius: Theme.radiusMedium
    color: Theme.surface
    Rectangle {
        id: mark
        property bool checked: false
        property var components: ["Toggle"]
        width: 34; height: 34; radius: 17
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
        color: "transparent"; border { color: "white"; width: 3 }
        Rectangle { anchors.centerIn: parent; width: 18; height: 18; radius: 9; color: Theme.gold; visible: parent.checked }
        MouseArea { anchors.fill: parent; onClicked: mark.checked = !mark.checked }
    }
    VText {
        id: caption
        anchors { left: mark.right; leftMargin: 14; right: lock.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        color: Theme.textOnDark
        font { pixelSize: Theme.fontBody }
    }
    Text { id: lock; visible: false; text: "🔒"; font.pixelSize: 26
           anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter } }
}
