import QtQuick
import QtQuick.Layouts

// A column of procedural components; a background that ignores the layout sits behind it.
Item {
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    ColumnLayout {
        id: column
        objectName: "_children"
        anchors.fill: parent
        spacing: 0
    }
}
