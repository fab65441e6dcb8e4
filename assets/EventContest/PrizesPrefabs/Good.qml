import QtQuick
import "../../Common"

// A reward card of one good: its group and its picture.
Rectangle {
    property var components: ["PrizeViewGood"]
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
        objectName: "_icon"
        property var components: ["PrizeIcon"]
        width: 80; height: 80
        anchors.centerIn: parent
        Text { anchors.centerIn: parent; text: "🎩"; font.pixelSize: 46 }
        Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
}
