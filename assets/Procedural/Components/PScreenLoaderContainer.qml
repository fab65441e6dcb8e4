import QtQuick
import QtQuick.Layouts

// A column of procedural components; a background that ignores the layout sits behind it.
Item {
    implicitWidth: column.implicitWidth + column.leftPadding + column.rightPadding
    implicitHeight: column.implicitHeight + column.topPadding + column.bottomPadding
    ColumnLayout {
        id: column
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
