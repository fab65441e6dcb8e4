import QtQuick
import "../../Common"

// Asking a player at the table for the season pass: the season's picture, an optional line to
// them and the ask button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassRequestVpDialogView"]
    panelWidth: 500
    panelHeight: 600
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Rectangle {
        id: picture
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18; topMargin: 58 }
        height: 200
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#7b3fe4" }
            GradientStop { position: 1; color: "#c04fd8" }
        }
        Text { anchors.centerIn: parent; text: "🎟️"; font.pixelSize: 84 }
        Image {
            objectName: "_seasonImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 18 }
        text: "Ask for the Season Pass"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        anchors { left: parent.left; right: parent.right; margins: 34; top: picture.bottom; topMargin: 62 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Let them know why you would love the premium pass."
        color: Theme.textOnLightDim
    }
    VInputField {
        objectName: "_input"
        anchors { left: parent.left; right: parent.right; margins: 30; top: picture.bottom; topMargin: 120 }
        placeholderText: "Your message (optional)"
    }
    PillButton {
        objectName: "_askButton"
        width: 260
        text: "Ask"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
    }
}
