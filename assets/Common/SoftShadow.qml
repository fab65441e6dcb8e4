import QtQuick

// A soft drop shadow drawn with plain rounded rectangles, so it shows on every renderer
// (the software renderer of tests and machines without a GPU included).
Item {
    id: shadow
    property real radius: Theme.radiusMedium
    property real spread: 10
    property real offsetY: 6
    property color color: "#000000"
    property real strength: 0.28
    Repeater {
        model: 5
        Rectangle {
            readonly property real grow: shadow.spread * (index + 1) / 5
            x: -grow / 2
            y: shadow.offsetY - grow / 2
            width: shadow.width + grow
            height: shadow.height + grow
            radius: shadow.radius + grow / 2
            color: shadow.color
            opacity: shadow.strength / 5 * (1 - index * 0.12)
        }
    }
}
