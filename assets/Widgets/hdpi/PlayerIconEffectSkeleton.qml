import QtQuick

// An avatar effect that comes as a downloaded skeleton, over the whole icon.
Item {
    property var components: ["PlayerIconEffectAnimation"]
    width: 160; height: 160
    Item {
        objectName: "_skeletonGraphic"
        property var components: ["SkeletonAnimation"]
        anchors.fill: parent
    }
}
