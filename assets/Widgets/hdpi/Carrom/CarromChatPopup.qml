import QtQuick
import "../../../Common"

// The emoji picker: a bubble of emoji above the chat button; a tap outside closes it.
Item {
    property var components: ["CarromChatHintPopup"]
    anchors.fill: parent
    z: 5
    visible: false
    MouseArea { objectName: "_closeArea"; anchors.fill: parent }
    Item {
        objectName: "_hint"
        width: 300; height: 150
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.spacing; bottomMargin: 100 }
        SoftShadow { anchors.fill: parent; radius: Theme.radiusMedium }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusMedium
            color: Theme.panel
            Rectangle { width: 18; height: 18; rotation: 45; color: parent.color
                        anchors { right: parent.right; rightMargin: 19; verticalCenter: parent.bottom } }
        }
        Flow {
            objectName: "_emojiChatPanel"
            property var components: ["CarromEmojiChatPanel"]
            anchors { fill: parent; margins: 10 }
            spacing: 6
            property Component _emojiTemplate: Component {
                Rectangle {
                    id: item
                    property var components: ["Button", "CarromEmojiItemButton"]
                    signal clicked()
                    width: 64; height: 60; radius: Theme.radiusSmall
                    color: mouse.pressed ? Theme.panelSoft : "transparent"
                    Image { objectName: "_emojiImage"; anchors { fill: parent; margins: 8 } }
                    MouseArea { id: mouse; anchors.fill: parent; onClicked: item.clicked() }
                }
            }
        }
    }
}
