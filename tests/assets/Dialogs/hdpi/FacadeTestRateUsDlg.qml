import QtQuick
import "../../../../assets/Common"

// A rating dialog of the facade's tests.
AnimatedDialog {
    property var components: ["Animator", "TestRateUsDialogView"]
    VText { text: "Rate us"; anchors.centerIn: parent }
}
