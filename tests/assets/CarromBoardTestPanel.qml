import QtQuick

// A carrom board of 500 units with its piece template, as the match screen has them, for the
// board's playback tests.
Item {
    width: 600; height: 600
    property Component _pieceTemplate: Component {
        Item {
            objectName: "piece"
            width: 30; height: 30
            Rectangle { objectName: "_highlight"; anchors.centerIn: parent; width: parent.width * 1.7; height: width; radius: width / 2; visible: false }
            Rectangle { objectName: "_strikerFace"; anchors.fill: parent; radius: width / 2 }
            Rectangle { objectName: "_queenFace"; anchors.fill: parent; radius: width / 2 }
            Rectangle { objectName: "_whiteFace"; anchors.fill: parent; radius: width / 2 }
            Rectangle { objectName: "_blackFace"; anchors.fill: parent; radius: width / 2 }
        }
    }
    Item {
        objectName: "_board"
        width: 500; height: 500
        anchors.centerIn: parent
    }
}
