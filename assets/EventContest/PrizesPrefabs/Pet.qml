import QtQuick
import "../../Common"

// A reward card of one pet: its name.
Rectangle {
    property var components: ["PrizeViewPet"]
    width: 104; height: 130
    radius: Theme.radiusSmall
    color: Theme.surfaceDim
    Text { anchors.centerIn: parent; text: "🐾"; font.pixelSize: 52 }
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: 16; bold: true }
    }
}
