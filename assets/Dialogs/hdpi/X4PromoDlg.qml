import QtQuick
import "../../Common"

// The fourfold promo: four times the points while it runs; "OK" closes it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "X4PromoDialogView"]
    panelWidth: 440
    panelHeight: 400

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } text: "🚀"; font.pixelSize: 72 }
    VText {
        x: 30; y: 140; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Four times the points!"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        x: 36; y: 190; width: root.panelWidth - 72
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        text: "For a limited time every action brings four times the points."
    }
    PillButton {
        objectName: "_okButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        text: "OK"
    }
}
