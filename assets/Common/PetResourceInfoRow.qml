import QtQuick

// What a pet yields when its storage is full: each product's count, the time to fill it, its
// share of points and its pet box; a number that rises after a merge turns green with an arrow.
Row {
    objectName: "_resourceInfoPanel"
    property var components: ["PetResourceInfoPanel"]
    spacing: 22
    Row {
        objectName: "_rewardInfoItemsContainer"
        spacing: 14
    }
    property Component _rewardInfoItem: Component {
        Row {
            property var components: ["RewardInfoItem", "LevelUpInfoComponent"]
            spacing: 4
            Text { objectName: "_rewardImage"; textFormat: Text.StyledText; font.pixelSize: Theme.fontBody }
            Text {
                objectName: "_rewardCountText"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Text { objectName: "_levelUpArrowImage"; text: "▲"; color: "#69d929"; visible: false; font.pixelSize: Theme.fontSmall }
        }
    }
    Item {
        objectName: "_timeItem"
        property var components: ["TimeInfoItem"]
        width: timeRow.implicitWidth; height: timeRow.implicitHeight
        Row {
            id: timeRow
            spacing: 4
            Text { text: "⏱"; font.pixelSize: Theme.fontBody }
            Text {
                objectName: "_timerText"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Item {
        objectName: "_storageItem"
        property var components: ["StorageInfoItem"]
        width: storageRow.implicitWidth; height: storageRow.implicitHeight
        Row {
            id: storageRow
            objectName: "_levelUpInfoComponent"
            property var components: ["LevelUpInfoComponent"]
            spacing: 4
            Text {
                objectName: "_percentText"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Text { objectName: "_levelUpArrowImage"; text: "▲"; color: "#69d929"; visible: false; font.pixelSize: Theme.fontSmall }
        }
    }
    Item {
        objectName: "_petBoxView"
        property var components: ["PetBoxAmountView"]
        visible: false
        width: boxRow.implicitWidth; height: boxRow.implicitHeight
        Row {
            id: boxRow
            objectName: "_levelUpInfoComponent"
            property var components: ["LevelUpInfoComponent"]
            spacing: 4
            Text { text: "🎁"; font.pixelSize: Theme.fontBody }
            Text {
                objectName: "_amount"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Text { objectName: "_levelUpArrowImage"; text: "▲"; color: "#69d929"; visible: false; font.pixelSize: Theme.fontSmall }
        }
    }
}
