import QtQuick
import QtQuick.Layouts

// A row of toggle buttons of which one is on.
Item {
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    RowLayout {
        id: row
        objectName: "_children"
        anchors.fill: parent
        spacing: 0
    }
}
