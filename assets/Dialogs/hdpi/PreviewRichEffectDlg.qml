import QtQuick
import "../../Common"

// The preview of one rich room effect: the effect plays in a loop over the player's own name; a
// partner-choice effect plays on the pair's centre place instead.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PreviewRichEffectDialogView"]
    panelWidth: 520
    panelHeight: 460

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
        width: root.panelWidth - 60; height: 300; radius: Theme.radiusMedium
        color: "#2b2340"
        clip: true
        Item {
            objectName: "_placeholderEnterExit"
            anchors.centerIn: parent
            width: parent.width; height: parent.height
        }
        Item {
            objectName: "_chooseRichEffectPanel"
            visible: false
            anchors.fill: parent
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                spacing: 140
                Text { text: "🙂"; font.pixelSize: 56 }
                Text { text: "🙂"; font.pixelSize: 56 }
            }
            Item { objectName: "_answerPlace"; anchors.centerIn: parent; width: 200; height: 200 }
        }
    }
    Row {
        objectName: "_namePlayer"
        property var components: ["NameWithIcons"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: 6
        Text {
            objectName: "_nameText"
            color: Theme.textOnLight
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 320)
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
    }
}
