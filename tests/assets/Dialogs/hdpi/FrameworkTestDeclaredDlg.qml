import QtQuick
import "../../../../assets/Common"

// A test dialog whose view declares a part of a type its header leaves incomplete.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestDeclaredPartsView"]
    panelWidth: 420
    panelHeight: 260
    VText {
        objectName: "_titleText"
        text: "Test"
        anchors.centerIn: parent
    }
    Item {
        objectName: "_laterTitle"
        property var components: ["FrameworkTestLaterTitle"]
    }
}
