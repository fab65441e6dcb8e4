import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The double-action sale: its title, text and countdown over its coin packs with the sale's bonus.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MagicalVorlDialogView"]
    panelWidth: 500
    panelHeight: 560

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 18; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "💎"; font.pixelSize: 56 }
    Image {
        objectName: "_mainPicture"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        width: 200; height: 76
        fillMode: Image.PreserveAspectFit
    }
    VText {
        objectName: "_titleText"
        x: 40; y: 92; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        x: 40; y: 136; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
    }
    WidgetTimer { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 214 } }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 266 }
        spacing: 8
        MagicalVorlPack { objectName: "_pack0"; width: 156 }
        MagicalVorlPack { objectName: "_pack1"; width: 156 }
        MagicalVorlPack { objectName: "_pack2"; width: 156 }
    }
    Text {
        objectName: "_spinner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 370 }
        visible: false
        text: "⏳"; font.pixelSize: 48
    }
}
