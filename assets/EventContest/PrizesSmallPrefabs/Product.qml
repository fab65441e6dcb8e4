import QtQuick
import "../../Common"

// A small cell of one product of a place's prizes: its picture and its count in short form.
Item {
    property var components: ["PrizeHelixProduct"]
    width: 64; height: 70
    Item {
        objectName: "_product"
        property var components: ["ProductViewAdditionalImage"]
        width: 44; height: 44
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 28 }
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
        width: parent.width
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
}
