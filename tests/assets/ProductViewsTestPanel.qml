import QtQuick

// A reward panel and a product view with a local picture, for the tests.
Item {
    width: 400; height: 300
    Item {
        objectName: "_rewardPanel"
        property var components: ["ProductsRewardAppearPanel", "OpacityGroup", "CanvasGroupAppearController"]
        width: 400; height: 120
        Row { objectName: "_content"; anchors.fill: parent; spacing: 4 }
        property Component _productViewPrefab: Component {
            Item {
                property var components: ["ProductView"]
                width: 60; height: 80
                Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]; width: 60; height: 60 }
                Text { objectName: "_countText"; y: 62; textFormat: Text.PlainText }
            }
        }
    }
    Item {
        objectName: "_productView"
        property var components: ["ProductViewAdditionalImage"]
        y: 150; width: 100; height: 100
        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]; width: 60; height: 60 }
        Text { objectName: "_countText"; y: 62; textFormat: Text.PlainText }
        Image { objectName: "_additionalImage"; property var components: ["Image"]; x: 64; width: 30; height: 30 }
    }
}
