import QtQuick

// A rounded progress bar for the Slider handle (value from `from` to `to`).
Rectangle {
    id: bar
    property real value: 0
    property real from: 0
    property real to: 1
    property color fillColor: Theme.gold
    property var components: ["Slider"]
    implicitHeight: 18
    radius: height / 2
    color: "#33000000"
    Rectangle {
        height: parent.height
        radius: height / 2
        width: bar.to > bar.from ? parent.width * Math.max(0, Math.min(1, (bar.value - bar.from) / (bar.to - bar.from))) : 0
        color: bar.fillColor
    }
}
