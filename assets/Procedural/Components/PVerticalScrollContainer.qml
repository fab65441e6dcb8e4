import QtQuick
import QtQuick.Layouts

// A column of procedural components that scrolls when it is taller than its place.
Flickable {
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
