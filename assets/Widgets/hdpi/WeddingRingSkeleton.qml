import QtQuick

// An animated wedding ring: the downloaded skeleton drawn over the whole ring view.
Item {
    property var components: ["WeddingRingAnimation"]
    width: 160; height: 160
    Item {
        objectName: "_skeletonGraphic"
        property var components: ["SkeletonAnimation"]
        anchors.fill: parent
    }
}
