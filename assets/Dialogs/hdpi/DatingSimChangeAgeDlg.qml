import QtQuick
import "../../Common"

// The dating story asks the player's age: the character's line (or the scene's title), the field,
// a switch that hides the age, its error line and save.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingSimChangeAgeDialogView"]
    panelWidth: 500
    panelHeight: 470
    Component.onCompleted: panel.z = 1
    Rectangle { width: 110; height: 110; radius: 55; color: "#ffe3ef"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -50 }
                Text { anchors.centerIn: parent; text: "🎂"; font.pixelSize: 54 } }
    VText { objectName: "_titleText"; x: 30; y: 76; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "How old are you?"
            font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descriptionText"; x: 30; y: 124; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim }
    VInputField { objectName: "_inputField"; x: 150; y: 180; width: 200; placeholderText: "Age"; inputMethodHints: Qt.ImhDigitsOnly }
    Row { x: 40; y: 248; spacing: 14
        VToggle { objectName: "_hideAgeToggle"; anchors.verticalCenter: parent.verticalCenter }
        VText { text: "Hide my age"; color: Theme.textOnLightDim; anchors.verticalCenter: parent.verticalCenter }
    }
    ValidateLine { objectName: "_validateInfo"; x: 40; y: 296; width: parent.width - 80 }
    PillButton { objectName: "_saveButton"; width: 300; text: "Save"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
}
