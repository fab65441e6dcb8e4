import QtQuick
import Qt.labs.qmlmodels
import "../../../Common"
import "../Messages"

// The clan chat's lines: the private messages' bubbles, the other members' with their name and
// photo, the player's own on the right.
ListView {
    id: list
    property var components: ["VerticalScrollerOsaAdapter"]
    property string elementTemplates: "ClanChatMessage,ClanChatMeMessage"
    width: 500; height: 700
    clip: true
    reuseItems: true
    cacheBuffer: 0
    spacing: 6
    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice {
            roleValue: "ClanChatMessage"
            VListItem {
                property var components: ["ClanChatMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: Math.max(member.height + 22, 56)
                Item {
                    id: photo
                    width: 44; height: 44
                    Rectangle { anchors.fill: parent; radius: 22; color: "#ffd6e4" }
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 26 }
                    Image {
                        objectName: "_avatar"
                        property var components: ["RawPicture", "PlayerAvatar"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Text {
                    objectName: "_nameTxt"
                    x: 54
                    textFormat: Text.PlainText
                    color: Theme.accentDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                Item {
                    x: 54; y: 22
                    width: parent.width - 54
                    height: member.height
                    MessageBubble {
                        id: member; mine: false
                        Text {
                            objectName: "_translatedTxt"
                            // Sized by its own text: the bubble takes its width from its content.
                            width: Math.min(implicitWidth, member.width * 0.78 - 28)
                            visible: false
                            wrapMode: Text.Wrap
                            color: Theme.textOnLight
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                        }
                    }
                    // A press on the bubble asks for a translation of a line in another language.
                    Item {
                        objectName: "_messageButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: Math.min(parent.width * 0.78, parent.width); height: member.height
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        objectName: "_selectedMark"
                        visible: false
                        width: Math.min(parent.width * 0.78, parent.width); height: member.height - 6
                        radius: Theme.radiusMedium
                        color: "transparent"
                        border { color: Theme.gold; width: 3 }
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "ClanChatMeMessage"
            VListItem {
                property var components: ["ClanChatMeMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: mine.height
                MessageBubble { id: mine; mine: true }
                // A refused line turns red and offers to repeat or delete it.
                Rectangle {
                    objectName: "_backgroundButton"
                    property var components: ["Button", "Image"]
                    signal clicked()
                    anchors { right: parent.right; top: parent.top }
                    width: Math.min(parent.width * 0.78, mine.messageText.implicitWidth + 28); height: mine.height - 6
                    radius: Theme.radiusMedium
                    color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Text { objectName: "_errorMark"; visible: false; text: "⚠️"; font.pixelSize: 24
                       anchors { right: parent.right; bottom: parent.bottom } }
            }
        }
    }
}
