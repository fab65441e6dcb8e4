import QtQuick
import "../../Common"

// The quest-chain button: the active quest's title (or the way back to the adventure), its
// progress on the quest-list button, and the count of finished quests.
Item {
    property var components: ["MultiQuestRoomButton"]
    width: 160; height: 150
    Rectangle {
        objectName: "_mainButton"
        property var components: ["Button"]
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 112
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            text: "🗺"; font.pixelSize: 44 }
        Text {
            objectName: "_mainText"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: 15; bold: true }
        }
    }
    Item {
        objectName: "_questListBtnContainer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 130; height: 34
        Rectangle {
            objectName: "_questListButton"
            property var components: ["Button"]
            anchors.fill: parent
            radius: height / 2
            color: Theme.accent
            Text {
                objectName: "_questListText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
        }
    }
    Badge {
        objectName: "_counter"
        property var components: ["Counter"]
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -6 }
        text: "0"
    }
}
