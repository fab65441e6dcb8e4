import QtQuick
import QtQuick.Controls
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The carrom match: both players with their scores, the turn and its seconds, the board with
// its pieces, the striker's slider, hints, and the final message.
Rectangle {
    id: screen
    property var components: ["CarromScreenView"]
    anchors.fill: parent
    color: "#0d2a22"
    MouseArea { anchors.fill: parent }
    property Component _pieceTemplate: Component {
        Item {
            objectName: "piece"
            width: 30; height: 30
            Rectangle { objectName: "_strikerFace"; anchors.fill: parent; radius: width / 2; color: "#f4f1e8"; border { color: "#2a6ad8"; width: 4 } }
            Rectangle { objectName: "_queenFace"; anchors.fill: parent; radius: width / 2; color: "#d8243a"; border { color: "#8a1020"; width: 3 } }
            Rectangle { objectName: "_whiteFace"; anchors.fill: parent; radius: width / 2; color: "#f3e2bd"; border { color: "#b89b62"; width: 3 } }
            Rectangle { objectName: "_blackFace"; anchors.fill: parent; radius: width / 2; color: "#2b2420"; border { color: "#6b5a4a"; width: 3 } }
        }
    }
    RoundButton { id: leave; objectName: "_leaveButton"; glyph: "✕"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    Row {
        id: hud
        spacing: 20
        anchors { horizontalCenter: parent.horizontalCenter; top: leave.bottom; topMargin: Theme.spacingSmall }
        Column {
            width: 170
            Text { objectName: "_playerNameText"; width: parent.width; elide: Text.ElideRight; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_playerScoreText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true } }
        }
        Column {
            width: 120
            Text { objectName: "_turnText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            Text { objectName: "_timerText"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                   color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle } }
        }
        Column {
            width: 170
            Text { objectName: "_opponentNameText"; width: parent.width; elide: Text.ElideRight; horizontalAlignment: Text.AlignRight
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_opponentScoreText"; width: parent.width; horizontalAlignment: Text.AlignRight
                   color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true } }
        }
    }
    Rectangle {
        id: frame
        width: 520; height: 520
        color: "#5a3418"
        radius: 16
        anchors { horizontalCenter: parent.horizontalCenter; top: hud.bottom; topMargin: Theme.spacing }
        Rectangle {
            objectName: "_board"
            property var components: ["CarromBoardInput"]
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
            Rectangle { width: 140; height: 140; radius: 70; color: "transparent"; border { color: "#8a5a2a"; width: 3 }
anchors.centerIn: parent }
            Rectangle { width: 276; height: 4; color: "#8a5a2a"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 66 } }
            Rectangle { width: 276; height: 4; color: "#8a5a2a"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 } }
            Rectangle {
                objectName: "_aimLine"
                width: 6; height: 100
                color: "#c0ffffff"
                radius: 3
                visible: false
                z: 2
            }
        }
    }
    Slider {
        objectName: "_placeSlider"
        from: 0; to: 1; value: 0.5
        width: 420
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: Theme.spacing }
    }
    Text {
        objectName: "_hintText"
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        color: Theme.gold
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Item {
        objectName: "_finalMessage"
        anchors.fill: parent
        visible: false
        z: 3
        Rectangle { anchors.fill: parent; color: "#99000000" }
        Text {
            objectName: "_finalMessageText"
            anchors.centerIn: parent
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 64; bold: true }
        }
    }
}
