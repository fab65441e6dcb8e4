import QtQuick
import QtQuick.Controls
import "../../Common"

// Debug: the server, the tester's request header and the log controls before start-up.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SelectServerDialogView"]
    panelWidth: 480
    panelHeight: 640
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🛰️"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Server"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } font { pixelSize: Theme.fontTitle; bold: true } }
    ComboBox { objectName: "_serverDropdown"; width: parent.width - 80; height: 52; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 } }

    VText { x: 40; text: "Request header"; anchors { top: parent.top; topMargin: 206 } font.bold: true }
    VInputField { objectName: "_headerKeyInput"; width: parent.width - 80; placeholderText: "Header name"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 } }
    VInputField { objectName: "_headerValueInput"; width: parent.width - 80; placeholderText: "Header value"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 306 } }

    VText { x: 40; text: "Log level"; anchors { top: parent.top; topMargin: 384 } font.bold: true }
    ComboBox { objectName: "_logLevelDropdown"; width: parent.width - 80; height: 52; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 418 } }
    VText { x: 40; text: "Coloured log"; anchors { top: parent.top; topMargin: 496 } font.bold: true }
    VToggle { objectName: "_logColorToggle"; anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 488 } }

    PillButton { objectName: "_startButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Start" }
    }
}
