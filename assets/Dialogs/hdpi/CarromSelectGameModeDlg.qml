import QtQuick
import "../../Common"

// The server asks a carrom player which game to play next: the bottle room or carrom.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CarromSelectGameModeDialogView"]
    panelWidth: 500
    panelHeight: 380
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
        text: "What shall we play?"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        spacing: 30
        Column {
            spacing: 14
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🍾"; font.pixelSize: 84 }
            PillButton {
                objectName: "_bottleButton"
                width: 190
                text: "Bottle"
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
            }
        }
        Column {
            spacing: 14
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🎯"; font.pixelSize: 84 }
            PillButton {
                objectName: "_carromButton"
                width: 190
                text: "Carrom"
            }
        }
    }
}
