import QtQuick
import QtQuick.Controls
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The carrom tutorial: the players (first version) or the instruction banner (second), the
// board with the striker and one black piece, the striker's slider, the hint with its hand,
// and the victory message.
Rectangle {
    id: screen
    property var components: ["CarromBaseTutorialScreenView"]
    anchors.fill: parent
    color: "#0d2a22"
    MouseArea { anchors.fill: parent }
    property Component _pieceTemplate: Component {
        Item {
            objectName: "piece"
            width: 30; height: 30
            Rectangle { objectName: "_highlight"; anchors.centerIn: parent; width: parent.width * 1.7; height: width; radius: width / 2; color: "#8cffffff"; visible: false }
            Rectangle { objectName: "_strikerFace"; anchors.fill: parent; radius: width / 2; color: "#f4f1e8"; border { color: "#2a6ad8"; width: 4 } }
            Rectangle { objectName: "_blackFace"; anchors.fill: parent; radius: width / 2; color: "#2b2420"; border { color: "#6b5a4a"; width: 3 } }
        }
    }
    RoundButton { id: exit; objectName: "_exitButton"; glyph: "✕"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    Item {
        id: top
        width: 480; height: 64
        anchors { horizontalCenter: parent.horizontalCenter; top: exit.bottom; topMargin: Theme.spacingSmall }
        Row {
            objectName: "_playersTopPanel"
            anchors.fill: parent
            spacing: 20
            Column {
                width: 230
                Text { objectName: "_playerNameText"; width: parent.width; elide: Text.ElideRight; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_playerTokensText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            Column {
                width: 230
                Text { objectName: "_opponentNameText"; width: parent.width; elide: Text.ElideRight; horizontalAlignment: Text.AlignRight
                       color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { width: parent.width; horizontalAlignment: Text.AlignRight; text: "0"
                       color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
        Rectangle {
            objectName: "_textTopPanel"
            property var components: ["CarromTutorialTextPanel"]
            anchors.fill: parent
            radius: 12
            color: "#cc1a3a30"
            visible: false
            Text { objectName: "_text"; anchors { fill: parent; margins: 8 } wrapMode: Text.WordWrap
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Rectangle {
        id: frame
        width: 520; height: 520
        color: "#5a3418"
        radius: 16
        anchors { horizontalCenter: parent.horizontalCenter; top: top.bottom; topMargin: Theme.spacing }
        Rectangle {
            objectName: "_board"
            property var components: ["DragHandle"]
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
            // The pocket the tutorial's shot aims for.
            Rectangle {
                objectName: "_selection"
                property var components: ["Image"]
                visible: false
                width: 62; height: 62; radius: 31
                x: -4; y: -4
                color: "transparent"
                border { color: "#ffe066"; width: 5 }
                z: 1
            }
            Rectangle {
                objectName: "_aimLine"
                width: 6; height: 100
                color: "#c0ffffff"
                radius: 3
                visible: false
                z: 2
                // The pull's circle around the striker, under the arrow.
                Rectangle {
                    objectName: "_dragZone"
                    width: 150; height: 150; radius: width / 2
                    z: -1
                    color: "#22ffffff"
                    border { color: "#70ffffff"; width: 2 }
                }
            }
        }
    }
    Item {
        objectName: "_strikerPositionerView"
        property var components: ["CarromStrikerPositionerView"]
        width: 420; height: 44
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: Theme.spacing }
        Item {
            objectName: "_canvasGroup"
            property var components: ["OpacityGroup"]
            anchors.fill: parent
            Rectangle { objectName: "_dragAreaImage"; anchors.fill: parent; radius: 22; color: "#33ffffff" }
            Rectangle { objectName: "_strikerRt"; width: 36; height: 36; radius: 18; x: (parent.width - width) / 2; y: (parent.height - height) / 2
                        color: "#f4f1e8"; border { color: "#2a6ad8"; width: 3 } }
        }
    }
    Item {
        objectName: "_hardLockTutorialPanel"
        anchors.fill: parent
        visible: false
        z: 3
        Text {
            objectName: "_hintText"
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text { objectName: "_hand"; text: "☝"; color: "white"; font.pixelSize: 48 }
    }
    Item {
        objectName: "_queuedMessagesPanel"
        anchors.fill: parent
        visible: false
        z: 4
        Rectangle { anchors.fill: parent; color: "#99000000" }
        Text {
            objectName: "_messageTitleText"
            anchors.centerIn: parent
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 64; bold: true }
        }
    }
}
