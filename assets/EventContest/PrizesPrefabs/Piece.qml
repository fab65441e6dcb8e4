import QtQuick
import "../../Common"

// A reward card of effect pieces: how many.
Rectangle {
    property var components: ["PrizeViewEffectPiece"]
    width: 104; height: 130
    radius: Theme.radiusSmall
    color: Theme.surfaceDim
    Text { anchors.centerIn: parent; text: "🧩"; font.pixelSize: 52 }
    // The effect a full collector gives, when the event names one.
    Item {
        objectName: "_preview"
        property var components: ["LeagueRewardEffect"]
        width: 64; height: 64
        anchors.centerIn: parent
        visible: false
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#22ffffff" }
        Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 36 }
        Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectFit }
        Text { anchors { right: parent.right; bottom: parent.bottom } text: "🧩"; font.pixelSize: 24 }
    }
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
