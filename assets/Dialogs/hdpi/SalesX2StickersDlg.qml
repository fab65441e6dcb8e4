import QtQuick
import "../../Common"

// The stickers sale's promo: its ribbon, picture, title and description over the countdown to the
// sale's end, and the button to the albums.
AnimatedDialog {
    id: root
    property var components: ["Animator", "X2StickersDialogView"]
    panelWidth: 460
    panelHeight: 560

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: 300; height: 36; radius: 18; color: Theme.accent
        Text {
            objectName: "_actTitle"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } text: "📒"; font.pixelSize: 72 }
    Image {
        objectName: "_image"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 }
        width: 120; height: 90
        fillMode: Image.PreserveAspectFit
        visible: false
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 166 }
        width: root.panelWidth - 72
        spacing: 12
        VText {
            objectName: "_title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_description"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Theme.textOnLightDim
        }
        WidgetTimer { anchors.horizontalCenter: parent.horizontalCenter }
    }
    Rectangle {
        objectName: "_albumsButton"
        property var components: ["Button"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        width: 240; height: 54; radius: 27
        color: Theme.accent
        Text {
            objectName: "_btnText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
}
