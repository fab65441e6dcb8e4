import QtQuick
import QtQuick.Layouts

// A column with one element per entry of its list, scrolling when taller than its place; the
// holder below shows instead while the list is empty. In a column it asks for the height of
// what it shows.
Item {
    implicitHeight: Math.max(column.implicitHeight, noContent.childrenRect.height)
    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            objectName: "_children"
            width: parent.width
            spacing: 0
        }
    }
    Item {
        id: noContent
        objectName: "_noContentParent"
        anchors.fill: parent
    }
}
