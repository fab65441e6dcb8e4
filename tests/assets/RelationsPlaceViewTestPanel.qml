import QtQuick

// One player of a top as a place view, for the tests: the avatar and the points.
Item {
    width: 300; height: 100
    Item {
        objectName: "_placeView"
        property var components: ["RelationshipProfilePlaceView"]
        anchors.fill: parent
        Image { objectName: "_placeAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 80; height: 80 }
        Text { objectName: "_pointsText"; x: 100; textFormat: Text.PlainText }
    }
}
