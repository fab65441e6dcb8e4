import QtQuick
import "../../../../assets/Common"

// A dialog of the framework's tests.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestKeyboardView"]
    panelWidth: 420
    panelHeight: 260
    VText { text: "Keyboard"; anchors.centerIn: parent }
}
