import QtQuick
import "../../Common"

// A small cell of the pets of one kind among a place's prizes: how many.
Item {
    property var components: ["PrizeHelixPet"]
    width: 64; height: 70
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } text: "🐾"; font.pixelSize: 30 }
    // The pet kind's picture over its sign.
    Image { objectName: "_petIcon"; property var components: ["RawPicture", "RemoteRawImage"]
            width: 44; height: 44; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } fillMode: Image.PreserveAspectFit }
    Text {
        objectName: "_titleText"
        width: parent.width
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
}
