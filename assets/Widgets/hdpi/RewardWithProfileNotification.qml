import QtQuick
import "../../Common"

// A relation reward from a partner: the partner's photo and relation level, the server's text and
// the button of what the reward opens.
Rectangle {
    property var components: ["RewardWithProfileNotification"]
    width: 516; height: 150
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        x: 18; y: 25; width: 100; height: 100; radius: 50
        color: "#ffd6e4"
        Image {
            objectName: "_playerAvatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent; anchors.margins: 4
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 36; height: 36; radius: 18
            color: Theme.accent
            Text {
                objectName: "_relationsLevelText"
                anchors.centerIn: parent
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
    }
    Text {
        objectName: "_text"
        x: 134; y: 22; width: parent.width - 134 - 56; height: 60
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 4 } }
    PillButton {
        objectName: "_actionButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        implicitWidth: 160; implicitHeight: 52
        text: "     Open"
        VImage {
            objectName: "_buttonIcon"
            property var components: ["Image"]
            x: 16; y: 10; width: 30; height: 30
            emoji: "💞"
        }
    }
}
