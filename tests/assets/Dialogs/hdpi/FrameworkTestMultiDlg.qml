import QtQuick
import "../../../../assets/Common"

// A multi-content dialog of the framework's tests: two contents to choose from.
AnimatedDialog {
    property var components: ["Animator", "FrameworkTestMultiView"]
    panelWidth: 420
    panelHeight: 300
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }
    property Component _contentA: Component {
        Rectangle {
            property var components: ["FrameworkTestContent"]
            width: 200; height: 80; color: Theme.gold
            VText { text: "A"; anchors.centerIn: parent }
        }
    }
    property Component _contentDefault: Component {
        Rectangle {
            property var components: ["FrameworkTestContent"]
            width: 200; height: 80; color: Theme.positive
            VText { text: "default"; anchors.centerIn: parent }
        }
    }
}
