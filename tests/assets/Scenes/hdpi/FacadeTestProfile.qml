import QtQuick
import "../../../../assets/Common"

// A screen of the facade's tests.
Rectangle {
    property var components: ["FrameworkTestScreenView"]
    anchors.fill: parent
    color: Theme.backgroundBottom
    VText { objectName: "_titleText"; text: "Profile"; anchors.centerIn: parent; color: "white" }
}
