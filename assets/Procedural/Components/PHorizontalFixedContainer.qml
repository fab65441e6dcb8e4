import QtQuick
import QtQuick.Layouts

// A row of procedural components.
Item {
    implicitWidth: row.implicitWidth + row.leftPadding + row.rightPadding
    implicitHeight: row.implicitHeight + row.topPadding + row.bottomPadding
    RowLayout {
        id: row
        objectName: "_children"
        // The room kept free around the children (the definition's paddings).
        property real leftPadding: 0
        property real rightPadding: 0
        property real topPadding: 0
        property real bottomPadding: 0
        anchors.fill: parent
        anchors.leftMargin: leftPadding
        anchors.rightMargin: rightPadding
        anchors.topMargin: topPadding
        anchors.bottomMargin: bottomPadding
        spacing: 0
    }
}
