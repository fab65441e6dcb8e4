import QtQuick
import "../../Common"

// The way to a new profile photo: the player's own picture.
AnimatedDialog {
    property var components: ["Animator", "ChangePhotoDialogView"]
    panelWidth: 520
    panelHeight: 420
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: "Profile photo"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: picture
        width: 130; height: 130; radius: 65
        color: "#ffd6e4"
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 22 }
        Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 64 }
    }
    PillButton {
        objectName: "_ownPhotoButton"
        width: 300; height: 60
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        text: "Upload your photo"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
