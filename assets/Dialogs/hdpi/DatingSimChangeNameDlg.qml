import QtQuick
import "../../Common"

// The dating story asks the player's name: the character's line (or the scene's own title), the
// field, its error line and save.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingSimChangeNameDialogView"]
    panelWidth: 500
    panelHeight: 440
    Component.onCompleted: panel.z = 1
    Rectangle { width: 110; height: 110; radius: 55; color: "#ffe3ef"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -50 }
                Text { anchors.centerIn: parent; text: "💬"; font.pixelSize: 54 } }
    VText { objectName: "_titleText"; x: 30; y: 76; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "What's your name?"
            font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; x: 30; y: 124; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim }
    VInputField { objectName: "_nameInputField"; x: 40; y: 184; width: parent.width - 80; placeholderText: "Your name" }
    ValidateLine { objectName: "_validateInfo"; x: 40; y: 246; width: parent.width - 80 }
    PillButton { objectName: "_saveButton"; width: 300; text: "Save"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
}
