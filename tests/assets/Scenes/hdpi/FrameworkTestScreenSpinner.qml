import QtQuick
import "../../../../assets/Common"

// A screen of the framework's tests.
Rectangle {
    property var components: ["FrameworkTestSpinnerScreenView"]
    anchors.fill: parent
    color: Theme.backgroundBottom
    VText { objectName: "_titleText"; text: "Spinner"; anchors.centerIn: parent; color: "white" }
    Rectangle {
        objectName: "_loadingSpinner"
        property var components: ["LoadingSpinner"]
        visible: false
        width: 80; height: 80; radius: 40
        anchors.centerIn: parent
        color: Theme.surfaceRaised
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 44 }
    }
}
