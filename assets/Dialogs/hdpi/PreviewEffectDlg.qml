import QtQuick
import "../../Common"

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
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        width: 220; height: 200; radius: Theme.radiusMedium
        color: Theme.panelSoft
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 72; visible: icon.status !== Image.Ready }
        Image { id: icon; objectName: "_effectIcon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 16 } fillMode: Image.PreserveAspectFit }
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
