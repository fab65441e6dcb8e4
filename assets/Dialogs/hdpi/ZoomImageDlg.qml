import QtQuick
import "../../Common"

// A photo at its own size over the dimmed app; a tap anywhere closes it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ZoomImageDialogView"]
    panelWidth: 600
    panelHeight: 760
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backButton"; parent: root; anchors.fill: parent }

    Rectangle {
        anchors { fill: parent; margins: 16 }
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        // Until the picture is there; a picture with clear parts does not show it through them.
        Text { anchors.centerIn: parent; text: "🖼️"; font.pixelSize: 96; opacity: 0.4; visible: picture.status !== Image.Ready }
        Image {
            id: picture
            objectName: "_image"
            property var components: ["RawPicture"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 24 }
    }
}
