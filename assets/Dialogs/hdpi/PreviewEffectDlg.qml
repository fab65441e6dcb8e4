import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The preview of a classic room effect on the player's own seat, with the way to wear it (owned,
// not worn) or to get it (not owned).
AnimatedDialog {
    id: root
    property var components: ["Animator", "PreviewEffectDialogView"]
    panelWidth: 460
    panelHeight: 440

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_effectName"
        x: 40; y: 28; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    // The table's corner: the own seat on the left, the partner's on the right, the pair's places
    // between them.
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        width: root.panelWidth - 40; height: 206; radius: Theme.radiusMedium
        color: "#2b2340"
        clip: true
        Image { id: icon; objectName: "_effectIcon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { right: parent.right; top: parent.top; margins: 8 } width: 40; height: 40; fillMode: Image.PreserveAspectFit }
        PlayerSlot { objectName: "_player"; x: 24; y: 60 }
        PlayerSlot { objectName: "_womanAvatar"; tint: "#f3a6c8"; x: parent.width - 24 - 86; y: 60 }
        PlayerSlot { objectName: "_manAvatar"; tint: "#a9c6f5"; x: parent.width - 24 - 86; y: 60 }
        Item {
            objectName: "_place"
            property var components: ["PlayerAnswerPlace"]
            x: parent.width / 2 - 96; y: 60; width: 86; height: 104
            Item { objectName: "_slotPlace"; anchors.fill: parent }
        }
        Item {
            objectName: "_avatarPlace"
            property var components: ["PlayerAnswerPlace"]
            x: parent.width / 2 + 10; y: 60; width: 86; height: 104
            Item { objectName: "_slotPlace"; anchors.fill: parent }
        }
    }
    VText {
        objectName: "_playerName"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 292 }
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
    }
    PillButton {
        objectName: "_equipButton"
        text: "Wear"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 260; implicitHeight: 58
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
    PillButton {
        objectName: "_howToGetButton"
        text: "How to get"
        implicitWidth: 260; implicitHeight: 58
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
