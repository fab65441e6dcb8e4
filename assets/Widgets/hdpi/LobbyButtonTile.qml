import QtQuick
import "../../Common"

// One lobby button: the emoji icon and caption on a raised tile, the count badge, the countdown
// and the sticker. The instance names its components ("Button" and a LobbyButton kind).
Rectangle {
    id: tile
    property string icon: ""
    property string label: ""
    property string stickerText: "NEW"
    property var components: ["Button", "LobbyButton"]
    // A disabled look greys the icon only, so a press still reaches the code (it explains why).
    property var iconComponents: ["Image"]
    signal clicked()
    width: 150; height: 132; radius: Theme.radiusMedium
    color: mouse.pressed ? Theme.surfaceDim : Theme.surfaceRaised
    opacity: enabled ? 1 : 0.55
    MouseArea { id: mouse; anchors.fill: parent; onClicked: tile.clicked() }
    VImage {
        objectName: "_icon"
        property var components: tile.iconComponents
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: tile.height * 0.14 }
        width: tile.height * 0.44; height: width
        emoji: tile.icon
    }
    Text {
        objectName: "_caption"
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: tile.height * 0.11 }
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: tile.label
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Badge {
        objectName: "_counter"
        property var components: ["Counter"]
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -6 }
        text: "0"
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: tile.height * 0.30 }
        width: tText.implicitWidth + 16; height: 22; radius: 11
        color: "#59000000"
        Text { id: tText; objectName: "_text"; anchors.centerIn: parent; text: ""; color: Theme.gold
               font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
    }
    Rectangle {
        objectName: "_sticker"
        visible: false
        anchors { left: parent.left; top: parent.top; margins: -6 }
        width: stickerLabel.implicitWidth + 16; height: 24; radius: 12
        color: Theme.gold
        Text { id: stickerLabel; anchors.centerIn: parent; text: tile.stickerText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
    }
}
