import QtQuick
import "../../Common"

// A top reward's good: its picture and the whole days it lasts (none for a good that never ends).
Item {
    property var components: ["PrizeTopViewGood"]
    width: 80; height: 92
    Item {
        objectName: "_icon"
        property var components: ["PrizeIcon"]
        width: 60; height: 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        Text { anchors.centerIn: parent; text: "🎩"; font.pixelSize: 34 }
        Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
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
