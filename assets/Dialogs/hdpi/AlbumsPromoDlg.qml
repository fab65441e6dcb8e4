import QtQuick
import "../../Common"

// The sticker albums' promo: the albums' picture, title and text, and the way to the albums.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AlbumsPromoDialogView"]
    panelWidth: 520
    panelHeight: 620
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        id: picture
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28; topMargin: 60 }
        height: 250
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#ff9f5a" }
            GradientStop { position: 1; color: "#e2487a" }
        }
        Text { anchors.centerIn: parent; text: "📒"; font.pixelSize: 110 }
        Image {
            objectName: "_albumIcon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    VText {
        objectName: "_title"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 20 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 70 }
    }
    PillButton {
        objectName: "_toAlbumsButton"
        width: 320
        text: "To the albums"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
