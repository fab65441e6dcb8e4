import QtQuick
import QtQuick.Controls
import "../../Common"

// Debug: opens any dialog by its class name.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DialogsSimpleShowerDialogView"]
    panelWidth: 480
    panelHeight: 360
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🛠️"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Dialogs"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    ComboBox { objectName: "_dialogDropdown"; width: parent.width - 80; height: 52; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VInputField { objectName: "_dialogClassName"; width: parent.width - 80; placeholderText: "Dialog class name"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 206 } }
    PillButton { objectName: "_showButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 272 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Show" }
    }
}
