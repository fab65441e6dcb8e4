import QtQuick
import QtQuick.Controls

// A speaking-volume slider for the carrom panels' tests.
Item {
    width: 320; height: 60
    Item {
        objectName: "holder"
        property var components: ["AnimatedSliderComponent"]
        anchors.fill: parent
        Slider { objectName: "_slider"; from: 0; to: 1; value: 0; width: 280 }
    }
}
