import QtQuick
import "../../Common"

// The room's short message from its entertainer (or a speakers room's owner): one field with its
// character count, and the send button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "EntertainersEditRoomMessageDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "📣"; font.pixelSize: 52 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        text: "Message to the room"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VInputField {
        objectName: "_input"
        anchors { left: parent.left; right: parent.right; margins: 30; top: parent.top; topMargin: 150 }
        placeholderText: "What's on in the room?"
    }
    VText {
        objectName: "_countText"
        anchors { right: parent.right; rightMargin: 34; top: parent.top; topMargin: 212 }
        color: Theme.textOnLightDim
        text: "0/250"
    }
    Rectangle {
        objectName: "_sendButton"
        property var components: ["Button"]
        signal clicked()
        width: 260; height: 64; radius: 32
        color: Theme.positive
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; text: "Send"; color: "white"; font.bold: true }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
