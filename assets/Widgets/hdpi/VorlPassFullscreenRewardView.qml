import QtQuick
import "../../Common"

// One prize of the full-screen promo: its level, its kind, its title and its preview.
Card {
    property var components: ["VorlPassFullscreenRewardView"]
    width: 240; height: 300
    Text {
        objectName: "_levelText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        textFormat: Text.PlainText
        color: Theme.gold
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    PassPrizePreview {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 }
        size: 150
    }
    Text {
        objectName: "_typeText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 46 }
        textFormat: Text.PlainText
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    Text {
        objectName: "_prizeTitle"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 14; leftMargin: 10; rightMargin: 10 }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
}
