import QtQuick
import "../../Common"

// The timed hint bubble over a seat: a line, an action and a close cross.
Rectangle {
    property var components: ["OpacityGroup", "RoomMessageHint"]
    width: 300; height: 132
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        width: 22; height: 22; rotation: 45
        color: Theme.panel
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -11 }
        z: -0.5
    }
    Text {
        objectName: "_text"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14; rightMargin: 40 }
        wrapMode: Text.WordWrap
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        text: "Katya wants to chat with you 💬"
    }
    PillButton {
        objectName: "_button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        implicitWidth: 180; implicitHeight: 48
        text: "Reply"
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 6 }
    }
}
