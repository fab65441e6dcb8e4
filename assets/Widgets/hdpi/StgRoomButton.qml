import QtQuick
import "../../Common"

// The story's button on a room's tile: the way back (or the quest being done), the task list
// with the quest's stages, and the tasks whose reward waits.
Item {
    property var components: ["StgRoomButton"]
    width: 72; height: 72
    VText {
        objectName: "_mainText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnDark
        elide: Text.ElideRight
        font.pixelSize: 11
    }
    Item {
        objectName: "_questListBtnContainer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -11 }
        width: Math.max(listBtn.width, 28); height: 22
        Rectangle {
            id: listBtn
            objectName: "_questListBtn"
            property var components: ["Button"]
            signal clicked()
            anchors.centerIn: parent
            width: stgListText.implicitWidth + 26; height: 22; radius: 11
            color: Theme.accent
            opacity: enabled ? 1.0 : 0.75
            Row {
                anchors.centerIn: parent
                spacing: 2
                Text { text: "📋"; font.pixelSize: 11 }
                VText { id: stgListText; objectName: "_questListText"; color: "white"
                        font { pixelSize: 11; bold: true } }
            }
            MouseArea { anchors.fill: parent; onClicked: listBtn.clicked() }
        }
    }
    Badge {
        objectName: "_counter"
        property var components: ["Counter"]
        visible: false
        anchors { left: parent.left; top: parent.top; margins: -6 }
        height: 22
        text: "0"
    }
}
