import QtQuick

// Two strips of goods (a plain one and a name colours' one with its empty cell), a good's cell
// with its own wear button and a league's effect card, for the tests.
Item {
    width: 800; height: 700
    component TestGoodCell: Item {
        property var components: ["ExpiredGoodView"]
        width: 100; height: 120
        Text { objectName: "_levelText"; visible: false; textFormat: Text.PlainText }
        Text { objectName: "_timerText"; visible: false; y: 20; textFormat: Text.PlainText }
        Item { objectName: "_selectedCheckmark"; visible: false }
        Item { objectName: "_newItemContainerObject"; visible: false }
        Item { objectName: "_lockedItemContainerObject"; visible: false }
        Item { objectName: "_button"; property var components: ["Button"]; signal clicked(); anchors.fill: parent }
    }
    component TestStrip: Column {
        property var components: ["HatsWidget"]
        property var emptyItemComponents: ["EmptyItemGoodView"]
        property Component _itemPrefab: Component { TestGoodCell {} }
        width: 800; height: 160
        Item {
            objectName: "_emptyPlaceholder"
            property var components: ["ExpiredGoodsEmptyPlaceholder"]
            visible: false; width: 200; height: 40
            Text { objectName: "_text"; textFormat: Text.PlainText }
            Item { objectName: "_placeholderButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent }
        }
        Row {
            Item {
                objectName: "_emptyItem"
                property var components: emptyItemComponents
                visible: false; width: 100; height: 120
                Text { objectName: "_nameWithColor"; textFormat: Text.PlainText }
                Item { objectName: "_selectedCheckmark"; visible: false }
                Item { objectName: "_button"; property var components: ["Button"]; signal clicked(); anchors.fill: parent }
            }
            Row { objectName: "_contentTransform" }
        }
    }
    TestStrip { objectName: "_hats" }
    TestStrip {
        objectName: "_nameColors"; y: 170
        components: ["EmptyNameColorGoodsWidget"]
        emptyItemComponents: ["EmptyItemGoodViewNameColor"]
    }
    Item {
        objectName: "_effectGood"
        property var components: ["EffectGoodView"]
        y: 340; width: 100; height: 120
        Item { objectName: "_equipButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent }
    }
    Item {
        objectName: "_promoCard"
        property var components: ["PromoEffectView"]
        y: 480; width: 180; height: 200
        Text { objectName: "_effectTypeHeaderText"; textFormat: Text.PlainText }
        Text { objectName: "_leagueText"; y: 30; textFormat: Text.PlainText }
        Item { objectName: "_rarityImage"; property var components: ["Image"]; visible: false }
        Item { objectName: "_previewButton"; property var components: ["Button"]; signal clicked(); visible: false }
    }
}
