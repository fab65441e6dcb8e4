import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The voice game's tasks: one card a task with its progress and reward, a go button while it
// runs and a take-reward button once it is done.
ListScreenFrame {
    property var components: ["VoiceGameTasksScreenView"]
    title: "Voice game tasks"
    Flickable {
        objectName: "_voiceGameTasksPanel"
        property var components: ["VoiceGameTasksPanelVoiceRoom"]
        anchors.fill: parent
        clip: true
        contentHeight: cards.implicitHeight
        property Component _template: Component {
            Rectangle {
                property var components: ["VoiceGameTaskItem"]
                width: cards.width; height: 116
                radius: Theme.radiusMedium
                color: Theme.surface
                Column {
                    anchors { left: parent.left; leftMargin: 16; right: buttons.left; rightMargin: 10
                              verticalCenter: parent.verticalCenter }
                    spacing: 4
                    Text {
                        objectName: "_title"
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Text {
                        objectName: "_description"
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    }
                    Row {
                        spacing: 12
                        Text {
                            objectName: "_progress"
                            textFormat: Text.PlainText
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                        }
                        Text { text: "🪙"; font.pixelSize: 18 }
                        Text {
                            objectName: "_rewardItem"
                            textFormat: Text.PlainText
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                        }
                    }
                }
                Item {
                    id: buttons
                    width: 128; height: 52
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    PillButton { objectName: "_goButton"; text: "Go"; anchors.fill: parent }
                    PillButton { objectName: "_rewardButton"; text: "Take"; anchors.fill: parent }
                }
            }
        }
        Column {
            id: cards
            objectName: "_content"
            width: parent.width
            spacing: 10
        }
    }
}
