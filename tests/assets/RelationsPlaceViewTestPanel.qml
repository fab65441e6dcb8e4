import QtQuick

// One player of a top as a place view, and the summary's attention points, for the tests.
Item {
    width: 300; height: 300
    Item {
        objectName: "_placeView"
        property var components: ["RelationshipProfilePlaceView"]
        anchors.fill: parent
        Image { objectName: "_placeAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 80; height: 80 }
        Text { objectName: "_pointsText"; x: 100; textFormat: Text.PlainText }
    }
    Item {
        objectName: "_attentionPanel"
        property var components: ["AttentionPointsProgressCustomTitlePanel"]
        y: 120; width: 300; height: 150
        Text { objectName: "titleText"; textFormat: Text.PlainText }
        Item {
            objectName: "progressBarView"
            property var components: ["AttentionPointsProgress"]
            y: 40; width: 280; height: 26
            Item {
                objectName: "progressBar"
                anchors.fill: parent
                Text { objectName: "progressText"; textFormat: Text.PlainText }
            }
            Text { objectName: "maxStateText"; visible: false; textFormat: Text.PlainText }
        }
        Text { objectName: "descriptionText"; y: 80; textFormat: Text.PlainText }
    }
}
