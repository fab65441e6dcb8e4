import QtQuick
import "../../Common"

// A hint line of one product: its picture, then its name and count.
Item {
    property var components: ["PrizeHintProduct"]
    width: 320; height: 44
    Item {
        objectName: "_product"
        property var components: ["ProductViewAdditionalImage"]
        width: 40; height: 40
        anchors.verticalCenter: parent.verticalCenter
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 26 }
        Image {
            objectName: "_icon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Text { objectName: "_countText"; visible: false }
    }
    Text {
        objectName: "_titleText"
        x: 50; width: parent.width - 50
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 18; bold: true }
    }
}
