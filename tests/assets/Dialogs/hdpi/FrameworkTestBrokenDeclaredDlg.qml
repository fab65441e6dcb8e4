import QtQuick
import "../../../../assets/Common"

// A test dialog whose view declares a part this prefab lacks.
AnimatedDialog {
    property var components: ["FrameworkTestBrokenDeclaredView"]
}
