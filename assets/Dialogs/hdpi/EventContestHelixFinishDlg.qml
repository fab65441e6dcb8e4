import QtQuick
import "../../Common"

// The result of a helix game: won or lost, the score it brings as event currency, and the way
// back into the event.
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventContestHelixFinishDialogView"]
    panelWidth: 460
    panelHeight: 440
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🌀"; font.pixelSize: 60 }
    }
    Item {
        objectName: "_winPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        width: 200; height: 40
        Text { anchors.centerIn: parent; text: "🏆 🏆 🏆"; font.pixelSize: 28 }
    }
    VText {
        objectName: "_titleText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 116 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flow {
        objectName: "_prizesPlace"
        width: Math.min(parent.width - 24, Math.max(1, children.length) * 112 - 8)
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        spacing: 8
    }
    PillButton {
        objectName: "_getButton"
        width: 300
        text: "Get"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
