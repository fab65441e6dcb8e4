import QtQuick
import "../../Common"

// The missing age: the greeting, the field, a switch that hides the age, its error line and save.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ChangeAgeDialogView"]
    panelWidth: 500
    panelHeight: 460
    Component.onCompleted: panel.z = 1
    Item { objectName: "_contentContainer"; anchors.fill: parent }
    property Component _content_default: Component {
        Item {
            property var components: ["ChangeAgeDialogContent"]
            width: 500; height: 460
            Text { x: 0; y: 28; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "🎂"; font.pixelSize: 56 }
            VText { objectName: "_helloText"; x: 30; y: 104; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""
                    font { pixelSize: Theme.fontTitle; bold: true } }
            VInputField { objectName: "_inputField"; x: 150; y: 166; width: 200; placeholderText: "Age"; inputMethodHints: Qt.ImhDigitsOnly }
            Row { x: 40; y: 232; spacing: 14
                VToggle { objectName: "_hideAgeToggle"; anchors.verticalCenter: parent.verticalCenter }
                VText { text: "Hide my age"; color: Theme.textOnLightDim; anchors.verticalCenter: parent.verticalCenter }
            }
            ValidateLine { objectName: "_validateInfo"; x: 40; y: 280; width: parent.width - 80 }
            PillButton { objectName: "_saveButton"; width: 300; text: "Save"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
        }
    }
}
