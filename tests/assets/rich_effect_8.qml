import QtQuick

// A rich effect stand-in for the tests whose animation reports no length.
Item {
    objectName: "RichEffect8"
    property var components: ["RichEffectView"]
    width: 300; height: 300
    Item {
        objectName: "_skeleton"
        property var components: ["SkeletonAnimation"]
        anchors.fill: parent
        Text { anchors.centerIn: parent; text: "🦄"; font.pixelSize: 120 }
    }
}
