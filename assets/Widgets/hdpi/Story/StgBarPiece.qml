import QtQuick
import "../../../Common"

// One stage of the stage bar: it fills as its stage is reached. The first piece carries the
// start mark, the last the number of stages.
Item {
    property var components: ["StgProgressBarPiece"]
    width: 22; height: 14
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "#33ffffff"
        border { color: "#66ffffff"; width: 1 }
        clip: true
        Image {
            objectName: "_fillPiece"
            property real fillAmount: 0
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: parent.width * fillAmount
            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.gold }
        }
    }
    Rectangle {
        objectName: "_firstCounter"
        visible: false
        anchors { right: parent.left; rightMargin: 2; verticalCenter: parent.verticalCenter }
        width: 8; height: 8; radius: 4
        color: Theme.gold
    }
    Item {
        objectName: "_lastCounter"
        visible: false
        anchors { left: parent.right; leftMargin: 2; verticalCenter: parent.verticalCenter }
        width: 14; height: 14
        Text {
            objectName: "_lastCounterText"
            anchors.centerIn: parent
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: 11; bold: true }
        }
    }
}
