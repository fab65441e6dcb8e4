import QtQuick
import "../../Common"

// A truth-or-dare line's picture, large, with the matched player's photo and the server's text.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ToDZoomPicDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Rectangle {
        id: frame
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        width: 400; height: 400; radius: 24; color: "#efe9f7"
        Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 8 }
                fillMode: Image.PreserveAspectCrop }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                anchors { right: parent.right; bottom: parent.bottom; margins: -16 }
                width: 120; height: 120 }
    }
    VText {
        objectName: "_text"
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: 34 }
        width: parent.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Theme.textOnLight
        font { pixelSize: Theme.fontBody; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
}
