import QtQuick
import "../../Common"

// One gallery photo shown large: a tap beside it closes it unless only the cross may, and a photo
// that opened by itself says it is a reward.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingRoutesGalleryPhotoDialogView"]
    panelWidth: 520
    panelHeight: 680
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backgroundButton"; parent: root; anchors.fill: parent; z: -1 }

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "#2a1640" }
    CloseButton { objectName: "_closeCross"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    VText {
        objectName: "_rewardTitle"
        visible: false
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        color: "white"
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Your reward"
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        width: 420; height: 540; radius: 20; color: "#44ffffff"
        Text { anchors.centerIn: parent; text: "🖼"; font.pixelSize: 120; opacity: 0.6 }
        Image {
            objectName: "_photo"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 6 }
            fillMode: Image.PreserveAspectCrop
        }
    }
}
