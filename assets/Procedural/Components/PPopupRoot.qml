import QtQuick
import QtQuick.Layouts

// The root of a procedural popup, drawn over the screen framework's UI.
Item {
    anchors.fill: parent
    Item { objectName: "_childrenParent"; anchors.fill: parent }
    Item { objectName: "_loaderParent"; anchors.fill: parent }
}
