import QtQuick
import "../../../../assets/Common"

// A screen of the framework's tests.
Rectangle {
    property var components: []
    anchors.fill: parent
    color: Theme.backgroundBottom
    VText { objectName: "_titleText"; text: "NoView"; anchors.centerIn: parent; color: "white" }
}
