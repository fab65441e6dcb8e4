import QtQuick
import "../../../../assets/Common"

// A test dialog whose view declares a part of a type no source binds.
AnimatedDialog {
    property var components: ["FrameworkTestUnboundPartsView"]
    Item {
        objectName: "_neverBound"
    }
}
