import QtQuick
import "../../Common"

// The double points promo: its ribbon, title and description over the countdown to the sale's end,
// and the button to the coin bank.
AnimatedDialog {
    id: root
    property var components: ["Animator", "X2ContestDialogView"]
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
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } text: "🏆"; font.pixelSize: 72 }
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
    PillButton {
        objectName: "_receiveButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        text: "Get coins"
    }
}
