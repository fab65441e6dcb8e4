import QtQuick

// A rich effect that comes as a downloaded skeleton: the skeleton fills the effect's place.
Item {
    property var components: ["RichEffectView"]
    width: 300; height: 300
    Item {
        objectName: "_skeleton"
        property var components: ["SkeletonAnimation"]
        anchors.fill: parent
    }
}
