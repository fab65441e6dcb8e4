import QtQuick
import QtQuick.Layouts

// A column of procedural components that scrolls when it is taller than its place.
Flickable {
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
