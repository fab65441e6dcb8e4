import QtQuick
import "../../Common"

// The premium pass is the player's: the season's picture and the way to its prizes.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassCongratsDialogView"]
    panelWidth: 500
    panelHeight: 570
    Component.onCompleted: panel.z = 1

    Rectangle {
        id: picture
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18; topMargin: 58 }
        height: 220
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#7b3fe4" }
            GradientStop { position: 1; color: "#c04fd8" }
        }
        Text { anchors.centerIn: parent; text: "🎉"; font.pixelSize: 90 }
        Image {
            objectName: "_seasonImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 20 }
        text: "Congratulations!"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        anchors { left: parent.left; right: parent.right; margins: 34; top: picture.bottom; topMargin: 66 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Your Vorl Pass Premium is active: every premium prize of the season is waiting for you."
        color: Theme.textOnLightDim
    }
    PillButton {
        objectName: "_getPrizeButton"
        width: 260
        text: "Get prizes"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
    }
}
