import QtQuick
import "../../Common"

// A quest group's list of quests; once every quest is done a placeholder stands in its place.
Item {
    width: 500; height: Math.max(content.height, 140)
    Item {
        objectName: "_panel"
        property var components: ["MultiQuestTasksPanel"]
        anchors.fill: parent
        Column {
            id: content
            objectName: "_content"
            width: parent.width
            spacing: 6
        }
    }
    Card {
            objectName: "_placeHolder"
            visible: false
            width: parent.width; height: 132
            Column {
                anchors.centerIn: parent
                spacing: 6
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🏁"; font.pixelSize: 44 }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "All quests of the group are done"
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
}
