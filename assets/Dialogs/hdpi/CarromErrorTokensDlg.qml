import QtQuick
import "../../Common"

// No pack could be offered, or the player closed the offer: where else tokens come from.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CarromErrorTokensDialogView"]
    panelWidth: 500
    panelHeight: 270
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: "😕"; font.pixelSize: 54 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        text: "Not enough tokens"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Text {
        width: parent.width - 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Take your free tokens when they are ready, or pick a smaller stake."
        color: Theme.textOnLightDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    }
}
