import QtQuick
import "../../Common"

// Asks before a fact leaves the profile.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FactDeleteDialogView"]
    panelWidth: 470
    panelHeight: 380
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🗑️"; font.pixelSize: 56 }
    }
    VText { text: "Delete this fact?"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { text: "The question and your answer leave your profile when you save."; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 } }
    PillButton { objectName: "_deleteButton"; text: "Delete"; width: 280; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 226 } }
    Item { id: cancel; objectName: "_cancelButton"; property var components: ["Button"]; signal clicked(); width: cancelText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 310 }
        VText { id: cancelText; anchors.centerIn: parent; text: "Cancel"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: cancel.clicked() }
    }
}
