import QtQuick
import "../../Common"

// A hint line of the bundle's pets of one kind: the kind's name and how many.
Item {
    property var components: ["PrizeHintPet"]
    width: 320; height: 44
    Text { width: 40; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignHCenter; text: "🐾"; font.pixelSize: 26 }
    // The pet kind's picture over its sign.
    Image { objectName: "_petIcon"; property var components: ["RawPicture", "RemoteRawImage"]
            width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter; fillMode: Image.PreserveAspectFit }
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
