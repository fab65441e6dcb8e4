import QtQuick

// The small competition views alone, for the tests: two leaders, a place, a rank and the marks.
Item {
    width: 400; height: 300
    Row {
        objectName: "_leaders"
        property var components: ["ToDCompetitionLeadersAvatarsView"]
        Image { objectName: "_maleAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 20; height: 20 }
        Rectangle { objectName: "_malePlaceholder"; visible: false; width: 20; height: 20 }
        Image { objectName: "_femaleAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 20; height: 20 }
        Rectangle { objectName: "_femalePlaceholder"; visible: false; width: 20; height: 20 }
    }
    Row {
        objectName: "_place"
        property var components: ["ToDCompetitionPlaceView"]
        y: 40
        Rectangle { objectName: "_icon"; property var components: ["Image"]; width: 16; height: 16 }
        Text { objectName: "_placeText" }
    }
    Item {
        objectName: "_rank"
        property var components: ["ToDCompetitionRankView"]
        y: 80; width: 120; height: 30
        Rectangle { objectName: "_rarityBackground"; property var components: ["Image"]; anchors.fill: parent; color: "#123456" }
        Image { objectName: "_rankImage"; property var components: ["RawPicture"]; width: 24; height: 24 }
        Text { objectName: "_titleText"; x: 30 }
    }
    Item {
        objectName: "_progress"
        property var components: ["ToDCompetitionProgressView"]
        y: 130; width: 300; height: 10
        Row { objectName: "_content"; spacing: 2 }
        property Component _itemTemplate: Component {
            Item {
                property var components: ["ToDCompetitionProgressItem"]
                width: 5; height: 5
                Rectangle { objectName: "_background"; property var components: ["Image"]; anchors.fill: parent }
                Rectangle { objectName: "_activeImage"; visible: false; anchors.fill: parent }
            }
        }
    }
}
