import QtQuick
import "../../../../assets/Common"

// A dialog of the framework's tests.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestAutoHideView"]
    panelWidth: 420
    panelHeight: 260
    VText { text: "AutoHide"; anchors.centerIn: parent }
}
