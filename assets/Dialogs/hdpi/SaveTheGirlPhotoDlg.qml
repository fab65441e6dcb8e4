import QtQuick
import "../../Common"

// One story photo, large.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SaveTheGirlPhotoDialogView"]
    panelWidth: 480
    panelHeight: 680

    Rectangle {
        anchors { fill: parent; margins: 16 }
        radius: Theme.radiusMedium
        gradient: Gradient {
            GradientStop { position: 0; color: "#f7a8c8" }
            GradientStop { position: 1; color: "#7a3d8f" }
        }
        Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 90 }
        Image {
            objectName: "_photo"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 3 }
            fillMode: Image.PreserveAspectCrop
        }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 24 } }
}
