import QtQuick

// A tutorial's dimming that leaves its window (placed over the pointed line) clear.
Item {
    id: dim
    property Item window
    anchors.fill: parent
    Rectangle { color: "#99170a2e"; x: 0; y: 0; width: dim.width; height: dim.window.y }
    Rectangle { color: "#99170a2e"; x: 0; y: dim.window.y + dim.window.height; width: dim.width
                height: Math.max(0, dim.height - y) }
    Rectangle { color: "#99170a2e"; x: 0; y: dim.window.y; width: dim.window.x; height: dim.window.height }
    Rectangle { color: "#99170a2e"; x: dim.window.x + dim.window.width; y: dim.window.y
                width: Math.max(0, dim.width - x); height: dim.window.height }
}
