import QtQuick
import "../../Common"

// The server's offer to leave carrom for the bottle game, with the player it names; its title,
// message and button text are the server's.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CarromToBottleDialogView"]
    panelWidth: 500
    panelHeight: 470
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    VText {
        objectName: "_title"
        anchors { left: parent.left; right: parent.right; margins: 30; top: parent.top; topMargin: 26 }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    AvatarFrame {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 82 }
        width: 112; height: 112
        emoji: "🙂"
        Image {
            objectName: "_playerAvatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors { fill: parent; margins: 5 }
            fillMode: Image.PreserveAspectCrop
        }
    }
    VText {
        objectName: "_playerName"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 204 }
        color: Theme.textOnLight
        font.bold: true
    }
    VText {
        objectName: "_message"
        anchors { left: parent.left; right: parent.right; margins: 36; top: parent.top; topMargin: 246 }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 18
        PillButton {
            objectName: "_noButton"
            width: 190
            text: "Carrom"
        }
        PillButton {
            objectName: "_yesButton"
            width: 210
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText {
                objectName: "_buttonText"
                anchors { centerIn: parent; verticalCenterOffset: -3 }
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                color: "white"
                font.bold: true
            }
        }
    }
}
