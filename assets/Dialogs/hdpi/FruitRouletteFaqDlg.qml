import QtQuick
import "../../Common"

// The roulette's rules, one numbered line each, opened from its panel.
AnimatedDialog {
    property var components: ["Animator", "FruitRouletteFaqDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
        text: "Rules"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 80; bottomMargin: 24; leftMargin: 30 }
        clip: true
        contentHeight: items.height
        Column {
            id: items
            objectName: "_content"
            spacing: 14
        }
    }
}
