import QtQuick
import "../../Common"

// The layer of the relation reward cards: they wait at the start anchor, above the top edge, and
// move to the end anchor to show.
Item {
    anchors.fill: parent
    Item {
        objectName: "_startPosition"
        x: 12; y: -170; width: parent.width - 24; height: 150
    }
    Item {
        objectName: "_endPosition"
        x: 12; y: 90; width: parent.width - 24; height: 150
    }
    // The relation points bar: the heart and the count over a filling bar.
    Item {
        objectName: "_relationPointsAnimation"
        property var components: ["RelationPointsAnimation"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: 360; height: 64
        Item {
            objectName: "spineAnimation"
            property var components: ["SkeletonAnimation"]
            property string skeletonData: "Skeletons/center_hearts"
            property string startingAnimation: "animation"
            visible: false
            z: 2
            anchors { left: parent.left; leftMargin: -12; verticalCenter: parent.verticalCenter }
            width: 72; height: 72
        }
        Rectangle {
            objectName: "_bar"
            anchors.fill: parent
            radius: height / 2
            color: Theme.surface
            Rectangle {
                objectName: "_progressFill"
                property var components: ["Image"]
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 6; leftMargin: 52 }
                width: parent.width - 64
                radius: height / 2
                color: Theme.accent
            }
            Text {
                objectName: "heartIcon"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                text: "💗"; font.pixelSize: 34
            }
            Text {
                objectName: "_pointsText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                text: ""
            }
        }
    }
}
