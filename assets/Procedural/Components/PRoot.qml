import QtQuick
import QtQuick.Layouts

// The root of a procedural screen: its layers go into _childrenParent, the loader above them.
Item {
    anchors.fill: parent
    Item { objectName: "_childrenParent"; anchors.fill: parent }
    Item { objectName: "_loaderParent"; anchors.fill: parent }
}
