import QtQuick

// A special bonus of a value offer: its picture and its line; a tap shows what it brings.
Rectangle {
    id: badge
    property var components: []
    property string emoji: "🎁"
    property string textName: "_text"
    visible: false
    width: 132; height: 32; radius: 10
    color: Theme.panelSoft
    Text { x: 6; anchors.verticalCenter: parent.verticalCenter; text: badge.emoji; font.pixelSize: 14 }
    Text {
        objectName: badge.textName
        x: 24; width: parent.width - 28; anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; textFormat: Text.PlainText
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 10 }
    }
}
