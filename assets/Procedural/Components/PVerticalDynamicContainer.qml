import QtQuick
import QtQuick.Layouts

// A column with one element per entry of its list, scrolling when taller than its place; the
// holder below shows instead while the list is empty. In a column it asks for the height of
// what it shows.
Item {
    implicitHeight: Math.max(column.implicitHeight + column.topPadding + column.bottomPadding, noContent.childrenRect.height)
    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + column.topPadding + column.bottomPadding
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            objectName: "_children"
            // The room kept free around the children (the definition's paddings).
            property real leftPadding: 0
            property real rightPadding: 0
            property real topPadding: 0
            property real bottomPadding: 0
            x: leftPadding
            y: topPadding
            width: parent.width - leftPadding - rightPadding
            spacing: 0
        }
    }
    Item {
        id: noContent
        objectName: "_noContentParent"
        anchors.fill: parent
    }
}
