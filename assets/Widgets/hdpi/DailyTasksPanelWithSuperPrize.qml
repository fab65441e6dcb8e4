import QtQuick
import "../../Common"

// A task list whose medals give a super prize: the prize row first, then the task rows.
Item {
    property var components: ["DailyTasksPanelWithSuperPrize"]
    width: 500; height: content.height
    Column {
        id: content
        objectName: "_content"
        width: parent.width
        spacing: 6
        Item {
            objectName: "_superPrizeItem"
            property var components: ["DailyTaskSuperPrizeItem"]
            width: 500; height: 150
            Card {
                objectName: "_animatedContainer"
                width: parent.width; height: parent.height - 8
                color: Theme.surfaceRaised
                Text {
                    anchors { left: parent.left; top: parent.top; margins: 12 }
                    text: "🏅"
                    font.pixelSize: 40
                }
                Item {
                    anchors { left: parent.left; right: prizes.left; bottom: parent.bottom; margins: 14 }
                    height: 26
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: "#33000000"
                        VImage {
                            id: bar
                            objectName: "_progressBar"
                            property var components: ["Image"]
                            anchors.fill: parent
                            Rectangle { width: parent.width * bar.fillAmount; height: parent.height; radius: height / 2; color: Theme.gold }
                        }
                    }
                    Text {
                        objectName: "_progressText"
                        anchors.centerIn: parent
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                }
                Row {
                    id: prizes
                    objectName: "_rewardsPanel"
                    property var components: ["RewardsPanel"]
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 12 }
                    spacing: 6
                }
            }
        }
    }
}
