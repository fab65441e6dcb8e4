import QtQuick
import "../../Common"

// A small cell of one good of a place's prizes: its picture only.
Item {
    property var components: ["PrizeHelixGood"]
    width: 64; height: 70
    Item {
        objectName: "_icon"
        property var components: ["PrizeIcon"]
        width: 52; height: 52
        anchors.centerIn: parent
        Text { anchors.centerIn: parent; text: "🎩"; font.pixelSize: 30 }
        Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
}
