import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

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
            property var components: ["PlayerChooseRichEffectPanel"]
            visible: false
            anchors.fill: parent
            // The player's seat at the pair's place on the left, the partner's on the right.
            PlayerSlot { objectName: "_player"; x: 90; y: 150 }
            Item { objectName: "_fakePlace"; x: parent.width - 90 - 86; y: 150; width: 86; height: 104 }
            PlayerSlot { objectName: "_fakeWoman"; tint: "#f3a6c8"; visible: false }
            PlayerSlot { objectName: "_fakeMan"; tint: "#a9c6f5"; visible: false }
            // The player's choice: a yes with the effect's arrow and, for a full effect, its animation.
            Item {
                objectName: "_answerPlace"
                property var components: ["Animator", "PlayerAnswerPlaceRich"]
                property QtObject params: null
                property string arrowsConfig: "default=emoji:💚;1=emoji:💘!;2=emoji:💝;3=emoji:🔥"
                x: 90; y: 150; width: 86; height: 104
                Item { objectName: "_slotPlace"; anchors.fill: parent }
                Item { objectName: "_richPlaceholder"; anchors.centerIn: parent; width: 160; height: 160; z: 4 }
                Rectangle {
                    objectName: "_yesMark"; visible: false
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 }
                    width: 56; height: 34; radius: 17; color: Theme.positive; border { color: "white"; width: 2 }
                    Text { anchors.centerIn: parent; text: "Yes"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                    VImage { objectName: "_yesArrowSprite"; property var components: ["Image"]
                             anchors { left: parent.right; verticalCenter: parent.verticalCenter; leftMargin: -6 } width: 22; height: 22 }
                }
            }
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
