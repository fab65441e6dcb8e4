import QtQuick
import "../../Common"

// A reward card of one product: its name, its picture and the count.
Rectangle {
    property var components: ["PrizeViewProduct"]
    width: 104; height: 130
    radius: Theme.radiusSmall
    color: Theme.surfaceDim
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
    Item {
        objectName: "_product"
        property var components: ["ProductViewAdditionalImage"]
        width: 64; height: 64
        anchors.centerIn: parent
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 46 }
        Image {
            objectName: "_icon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Text { objectName: "_countText"; visible: false }
    }
    Text {
        objectName: "_amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        textFormat: Text.PlainText
        color: Theme.gold
        font { family: Theme.fontFamily; pixelSize: 20; bold: true }
    }
}
