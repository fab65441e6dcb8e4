import QtQuick
import "../../Common"

// The stickers just won, as owned tiles, and the button that takes them.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MessageStickersRewardDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "🎁"; font.pixelSize: 54 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        text: "New stickers!"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 146 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Use them in the room chat and in your conversations"
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontSmall
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 210; bottom: parent.bottom; bottomMargin: 110; leftMargin: 30; rightMargin: 30 }
        contentHeight: grid.height
        clip: true
        Flow {
            id: grid
            objectName: "_content"
            width: parent.width
            spacing: 14
        }
    }
    PillButton {
        objectName: "_rewardButton"
        text: "Take"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 260
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }

    property Component _stickerItemPrefab: Component {
        Rectangle {
            property var components: ["MessageStickerView"]
            width: 134; height: 134
            radius: Theme.radiusMedium
            color: Theme.panelSoft
            Text { anchors.centerIn: parent; text: "😺"; font.pixelSize: 64; visible: picture.status !== Image.Ready }
            Image {
                id: picture
                objectName: "_image"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 10 }
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
