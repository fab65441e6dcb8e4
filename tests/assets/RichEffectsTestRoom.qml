import QtQuick

// A room's rich-effects layer for the tests: the player with its rich and XXL layouts.
Item {
    width: 540; height: 900
    Item {
        objectName: "_richEffectsRoom"
        property var components: ["RichEffectsRoomPlayer"]
        anchors.fill: parent
        Item {
            objectName: "_rich"
            property var components: ["RichEffectsRoomBase"]
            property string effectVersion: "2"
            anchors.fill: parent
            Item { objectName: "_enterPlaceholder"; anchors.fill: parent }
            Item { objectName: "_exitPlaceholder"; anchors.fill: parent }
            Rectangle {
                objectName: "_namePanel"
                width: 300; height: 60; y: 600
                Text { objectName: "_nameText"; textFormat: Text.PlainText }
                Text { objectName: "_genderText"; y: 30; textFormat: Text.PlainText }
            }
        }
    }
}
