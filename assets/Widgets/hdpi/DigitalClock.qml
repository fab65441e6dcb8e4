import QtQuick
import "../../Common"

// A two-digit seven-segment countdown on a dark pill.
Rectangle {
    property var components: ["DigitalClock"]
    width: 200; height: 130; radius: Theme.radiusMedium
    color: "#1d0b36"
    border { color: Theme.surfaceRaised; width: 3 }
    Row {
        anchors.centerIn: parent
        spacing: 18
        Repeater {
            model: 2
            Item {
                objectName: "digit" + index
                property var components: ["DigitalNumber"]
                width: 56; height: 96
                readonly property real t: 9
                Rectangle { objectName: "a"; x: t; y: 0; width: parent.width - 2 * t; height: t; radius: t / 2 }
                Rectangle { objectName: "b"; x: parent.width - t; y: t; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                Rectangle { objectName: "c"; x: parent.width - t; y: parent.height / 2 + t / 2; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                Rectangle { objectName: "d"; x: t; y: parent.height - t; width: parent.width - 2 * t; height: t; radius: t / 2 }
                Rectangle { objectName: "e"; x: 0; y: parent.height / 2 + t / 2; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                Rectangle { objectName: "f"; x: 0; y: t; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                Rectangle { objectName: "g"; x: t; y: parent.height / 2 - t / 2; width: parent.width - 2 * t; height: t; radius: t / 2 }
            }
        }
    }
}
