import QtQuick
import "../../../../assets/Common"

// A dialog of the framework's tests.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestFlyView"]
    panelWidth: 420
    panelHeight: 260
    VText { text: "Fly"; anchors.centerIn: parent }
}
