import QtQuick
import "../../../../assets/Common"

// The dialog of the framework's tests: the standard frame with a title.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestDialogView"]
    panelWidth: 420
    panelHeight: 260
    VText {
        objectName: "_titleText"
        text: "Test"
        anchors.centerIn: parent
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    PillButton {
        objectName: "_okButton"
        width: 200
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
    }
}
