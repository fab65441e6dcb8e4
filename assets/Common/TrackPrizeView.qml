import QtQuick

// The prize of a reward-track level: its one product, its products, its effect or its pet box;
// the view shows the first that applies. `kind` names the prize view's component.
Item {
    id: prize
    property string kind: "RewardTrackPrizeView"
    property var components: [kind]
    width: 150; height: 110
    Rectangle {
        objectName: "_productView"
        property var components: ["ProductViewAdditionalImage"]
        visible: false
        anchors.centerIn: parent
        width: 92; height: 96
        radius: Theme.radiusSmall
        color: Theme.surfaceDim
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
               text: "🎁"; font.pixelSize: 40 }
        Image {
            objectName: "_icon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            width: 52; height: 52
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "_countText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 18; bold: true }
        }
    }
    Item {
        objectName: "_productsPanel"
        property var components: ["ProductsRewardPanel"]
        property Component _productViewPrefab: Component {
            Rectangle {
                property var components: ["ProductView"]
                width: 64; height: 72
                radius: Theme.radiusSmall
                color: Theme.surfaceDim
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                       text: "🎁"; font.pixelSize: 30 }
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                    width: 40; height: 40
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_countText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                }
            }
        }
        visible: false
        anchors.fill: parent
        Row { objectName: "_content"; anchors.centerIn: parent; spacing: 4 }
    }
    Rectangle {
        objectName: "_effectView"
        property var components: ["Button"]
        visible: false
        anchors.centerIn: parent
        width: 92; height: 96; radius: Theme.radiusSmall
        color: Theme.surfaceDim
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 44 }
    }
    Item {
        objectName: "_petBoxView"
        property var components: ["PetBoxProductView"]
        visible: false
        anchors.centerIn: parent
        width: 92; height: 96
        Text { anchors.centerIn: parent; text: "🐾"; font.pixelSize: 48 }
        Image { objectName: "_petBoxImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                fillMode: Image.PreserveAspectFit }
        Text {
            objectName: "_amountText"
            anchors { right: parent.right; bottom: parent.bottom }
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
