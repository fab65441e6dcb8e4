import QtQuick
import "../../../../assets/Common"

// The framework tests' dialog whose view is filled before its show.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestFilledView"]
    panelWidth: 420
    panelHeight: 260
    VText {
        objectName: "_titleText"
        text: "Filled"
        anchors.centerIn: parent
        font { pixelSize: Theme.fontTitle; bold: true }
    }
}
