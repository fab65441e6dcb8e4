import QtQuick
import "../../../../assets/Common"

// A screen of the framework's tests.
Rectangle {
    property var components: ["FrameworkTestScreenView"]
    anchors.fill: parent
    color: Theme.backgroundBottom
    VText { objectName: "_titleText"; text: "Playing"; anchors.centerIn: parent; color: "white" }
}
