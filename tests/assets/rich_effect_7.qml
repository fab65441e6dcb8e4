import QtQuick

// A rich effect stand-in for the tests: a one-second skeletal animation drawn as a growing glyph.
Item {
    objectName: "RichEffect7"
    property var components: ["RichEffectView"]
    width: 300; height: 300
    Item {
        objectName: "_skeleton"
        property var components: ["SkeletonAnimation"]
        property var animations: ({"animation": 1.0})
        property string animationName: ""
        property real animationProgress: 0
        anchors.fill: parent
        Text { anchors.centerIn: parent; text: "🐉"; font.pixelSize: 80 + 120 * parent.animationProgress }
    }
}
