import QtQuick
import "../../Common"

// A reward card of effect pieces: how many.
Rectangle {
    property var components: ["PrizeViewEffectPiece"]
    width: 104; height: 130
    radius: Theme.radiusSmall
    color: Theme.surfaceDim
    Text { anchors.centerIn: parent; text: "🧩"; font.pixelSize: 52 }
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
    Text {
        objectName: "_amount"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        color: Theme.gold
        font { family: Theme.fontFamily; pixelSize: 20; bold: true }
    }
}
