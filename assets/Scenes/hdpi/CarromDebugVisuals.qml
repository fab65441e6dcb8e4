import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// A developer's carrom table: a game against the bot on this device, its status line, and the
// pull's arrow over the board (R: a new game; left and right: the striker along its line).
Rectangle {
    id: screen
    property var components: ["CarromDebugVisualsView"]
    anchors.fill: parent
    color: "#0d2a22"
    property Component _pieceTemplate: Component {
        Item {
            objectName: "piece"
            width: 30; height: 30
            Rectangle { objectName: "_highlight"; anchors.centerIn: parent; width: parent.width * 1.7; height: width; radius: width / 2; color: "#8cffffff"; visible: false }
            Rectangle { objectName: "_strikerFace"; anchors.fill: parent; radius: width / 2; color: "#f4f1e8"; border { color: "#2a6ad8"; width: 4 } }
            Rectangle { objectName: "_queenFace"; anchors.fill: parent; radius: width / 2; color: "#d8243a"; border { color: "#8a1020"; width: 3 } }
            Rectangle { objectName: "_whiteFace"; anchors.fill: parent; radius: width / 2; color: "#f3e2bd"; border { color: "#b89b62"; width: 3 } }
            Rectangle { objectName: "_blackFace"; anchors.fill: parent; radius: width / 2; color: "#2b2420"; border { color: "#6b5a4a"; width: 3 } }
        }
    }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        text: "Carrom table"
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Text {
        id: status
        objectName: "_statusText"
        width: parent.width - 2 * Theme.spacingLarge
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Rectangle {
        id: frame
        width: 520; height: 520
        color: "#5a3418"
        radius: 16
        anchors { horizontalCenter: parent.horizontalCenter; top: status.bottom; topMargin: Theme.spacing }
        Rectangle {
            objectName: "_board"
            width: 480; height: 480
            anchors.centerIn: parent
            color: "#e9c98f"
            Repeater {
                model: 4
                Rectangle {
                    width: 48; height: 48; radius: 24; color: "#1a120c"
                    x: index % 2 === 0 ? 3 : parent.width - width - 3
                    y: index < 2 ? 3 : parent.height - height - 3
                }
            }
            Rectangle { width: 140; height: 140; radius: 70; color: "transparent"; anchors.centerIn: parent; border { color: "#8a5a2a"; width: 3 } }
            Rectangle {
                objectName: "_direction"
                width: 6; height: 100
                radius: 3
                color: "#d0ff5050"
                visible: false
                z: 2
            }
        }
    }
}
