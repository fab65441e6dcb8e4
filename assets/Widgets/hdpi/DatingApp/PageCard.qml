import QtQuick
import "../../../Common"

// The rounded card at the bottom of a page that holds its texts and buttons.
Card {
    default property alias content: column.data
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacingLarge }
    height: column.height + 2 * Theme.spacingLarge
    radius: Theme.radiusLarge
    color: "#f2ffffff"
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
        spacing: Theme.spacing
    }
}
