import QtQuick
import QtQuick.Layouts

// The root of a procedural screen: its layers go into _childrenParent, the loader above them.
Item {
    anchors.fill: parent
    Item { objectName: "_childrenParent"; anchors.fill: parent }
    // Tutorials lay their copies of what they point at here, over the layers.
    Item { objectName: "_overlayParent"; anchors.fill: parent }
    // The loader fades out once the screen is built.
    Item { objectName: "_loaderParent"; property var components: ["PAlphaHelper"]; anchors.fill: parent }
}
