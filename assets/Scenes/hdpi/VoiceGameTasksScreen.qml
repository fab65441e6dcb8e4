import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The voice game's tasks on a pager: the voice-game list, the daily list and the event list with
// their super prizes and countdowns, and the player's own tasks. A card shows its progress and
// reward, a go button while it runs and a take-reward button once it is done.
ListScreenFrame {
    property var components: ["VoiceGameTasksScreenView"]
    title: "Voice game tasks"
    // A daily-style task.
    component TaskCard: Rectangle {
        property var components: ["VoiceGameTaskItem"]
        width: parent ? parent.width : 0; height: 116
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
    // A daily list with its countdown and super prize.
    component DailyPanel: Flickable {
        id: dailyPanel
        property alias heading: headingText.text
        property var components: ["VoiceGameTasksPanel"]
        anchors.fill: parent
        clip: true
        contentHeight: dailyColumn.implicitHeight
        property Component _template: Component { TaskCard {} }
        Column {
            id: dailyColumn
            width: parent.width
            spacing: 10
            Row {
                spacing: 12
                Text { id: headingText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text {
                    objectName: "_timer"
                    property var components: ["TimerEx"]
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
            Column {
                objectName: "_content"
                width: parent.width
                spacing: 10
                Rectangle {
                    objectName: "_superPrizeItem"
                    property var components: ["VoiceGameTaskSuperPrizeItem"]
                    width: parent.width; height: 100
                    radius: Theme.radiusMedium
                    color: "#5a2a86"
                    Column {
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        spacing: 4
                        Text { text: "Super prize"; color: "#ffd54a"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Row {
                            spacing: 12
                            Text { objectName: "_progress"; textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                            Text { text: "🪙"; font.pixelSize: 18 }
                            Text { objectName: "_rewardsPanel"; textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                        }
                    }
                    PillButton {
                        objectName: "_rewardButton"; text: "Take"
                        width: 128; height: 52
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
    Row {
        id: pageButtons
        spacing: Theme.spacingSmall
        anchors.horizontalCenter: parent.horizontalCenter
        Text { text: "Voice · Daily · Event · Novice"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }
    Flickable {
        id: pages
        objectName: "_horizontalPager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: pageButtons.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width * 4
        contentHeight: height
        // Each page holds its list; the pager shows and hides the pages, the lists hide themselves.
        Item {
            objectName: "_voicePage"
            x: 0; width: pages.width; height: pages.height
            Flickable {
                objectName: "_voiceGameTasksPanel"
                property var components: ["VoiceGameTasksPanelVoiceRoom"]
                anchors.fill: parent
                clip: true
                contentHeight: cards.implicitHeight
                property Component _template: Component { TaskCard { width: cards.width } }
                Column {
                    id: cards
                    objectName: "_content"
                    width: parent.width
                    spacing: 10
                }
            }
        }
        Item {
            objectName: "_dailyPage"
            x: pages.width; width: pages.width; height: pages.height
            DailyPanel { objectName: "_dailyTasksPanel"; heading: "Daily tasks" }
        }
        Item {
            objectName: "_eventPage"
            x: pages.width * 2; width: pages.width; height: pages.height
            DailyPanel { objectName: "_eventTasksPanel"; heading: "Event tasks" }
        }
        Item {
            objectName: "_novicePage"
            x: pages.width * 3; width: pages.width; height: pages.height
            Flickable {
                objectName: "_noviceTasksPanel"
                property var components: ["VoiceGameNoviceTasksPanel"]
                anchors.fill: parent
                clip: true
                contentHeight: noviceCards.implicitHeight
                property Component _template: Component {
                    Rectangle {
                        property var components: ["VoiceGameNoviceTaskItem"]
                        width: noviceCards.width; height: 116
                        radius: Theme.radiusMedium
                        color: Theme.surface
                        Column {
                            anchors { left: parent.left; leftMargin: 16; right: noviceButtons.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                            spacing: 4
                            Text { objectName: "_title"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                            Text { objectName: "_description"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                            Row {
                                spacing: 12
                                Text { objectName: "_progress"; textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                Text { text: "🎁"; font.pixelSize: 18 }
                                Text { objectName: "_rewardItem"; textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                            }
                        }
                        Item {
                            id: noviceButtons
                            width: 128; height: 52
                            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            PillButton { objectName: "_infoButton"; text: "Gifts"; anchors.fill: parent }
                            PillButton { objectName: "_rewardButton"; text: "Take"; anchors.fill: parent }
                        }
                    }
                }
                Column {
                    id: noviceCards
                    objectName: "_content"
                    width: parent.width
                    spacing: 10
                }
            }
        }
    }
}
