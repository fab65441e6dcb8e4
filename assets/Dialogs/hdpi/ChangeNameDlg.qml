import QtQuick
import "../../Common"

// The missing first name: the field, its error line and save. One content a kind of app; this
// edition draws the default one.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ChangeNameDialogView"]
    panelWidth: 500
    panelHeight: 420
    Component.onCompleted: panel.z = 1
    Item { objectName: "_contentContainer"; anchors.fill: parent }
    property Component _content_default: Component {
        Item {
            property var components: ["ChangeNameDialogContent"]
            width: 500; height: 420
            Text { x: 0; y: 28; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "👋"; font.pixelSize: 56 }
            VText { x: 30; y: 104; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "What is your name?"
                    font { pixelSize: Theme.fontTitle; bold: true } }
            VInputField { objectName: "_nameInputField"; x: 40; y: 170; width: parent.width - 80; placeholderText: "Your name" }
            ValidateLine { objectName: "_validateInfo"; x: 40; y: 232; width: parent.width - 80 }
            PillButton { objectName: "_saveButton"; width: 300; text: "Save"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
        }
    }
}
