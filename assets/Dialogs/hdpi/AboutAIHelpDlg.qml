import QtQuick
import "../../Common"

// The invitation to six short questions from which the server writes an about-me text.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutAIHelpDialogView"]
    panelWidth: 520
    panelHeight: 470
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 60 }
    }
    VText { text: "Let us write it for you"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { text: "Answer six short questions and pick the text you like best. You can edit it before sending."; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 } }
    Row {
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 236 }
        Repeater { model: ["📏", "🏃", "💼", "🪪", "🌟", "🎭"]
            Rectangle { width: 52; height: 52; radius: 26; color: Theme.panelSoft; Text { anchors.centerIn: parent; text: modelData; font.pixelSize: 26 } }
        }
    }
    PillButton { objectName: "_beginButton"; text: "Begin"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 76 } }
    Item { id: cancel; objectName: "_cancelButton"; property var components: ["Button"]; signal clicked(); width: cancelText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { id: cancelText; anchors.centerIn: parent; text: "I'll write it myself"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: cancel.clicked() }
    }
}
