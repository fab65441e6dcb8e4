import QtQuick
import "../../../Common"

// A prize row that may be longer than its place: the prizes page by, three at a time, the finger
// dragging from one to the next.
Flickable {
    property var components: ["ScrollPane", "HorizontalScroller", "PrizesPanelWithSlider"]
    width: 350; height: 56
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    contentWidth: sliderRow.width
    contentHeight: height
    property Component _productPrefab: Component {
        Item {
            property var components: ["ProductViewAdditionalImage"]
            width: 110; height: 56
            EmojiIcon { anchors { left: parent.left; verticalCenter: parent.verticalCenter } text: "🎁"; pixelSize: 30 }
            Image {
                objectName: "_icon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 40; height: 40
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_countText"
                anchors { left: parent.left; leftMargin: 46; verticalCenter: parent.verticalCenter }
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 22; bold: true }
            }
        }
    }
    Row { id: sliderRow; objectName: "_productContent"; height: parent.height; spacing: 8 }
}
