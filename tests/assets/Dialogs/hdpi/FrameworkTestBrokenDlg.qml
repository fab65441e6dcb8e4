import QtQuick
import "../../../../assets/Common"

// A test dialog whose view asks for a part this prefab lacks.
AnimatedDialog {
    property var components: ["FrameworkTestBrokenDialogView"]
}
