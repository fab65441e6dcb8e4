import QtQuick
import "../../Common"

// One seat at the table: a rounded card with the player's photo, the name under it and the
// player's vorl count on its corner; an empty seat shows a free place. The card moves into the
// centre when its player is one of the round's pair.
Item {
    property var components: ["PlayerSlot"]
    // The card's colour under the photo (and while it loads).
    property color tint: "#f3a6c8"
    width: 86; height: 104
    Item {
        objectName: "_card"
        x: 0; y: 0; width: parent.width; height: parent.height
        Rectangle {
            objectName: "_emptyMark"
            x: 6; y: 4; width: 74; height: 74; radius: Theme.radiusMedium
            color: "#2effffff"
            border { color: "#40ffffff"; width: 2 }
            Text { anchors.centerIn: parent; text: "👤"; opacity: 0.45; font.pixelSize: 30 }
            Text { anchors { right: parent.right; bottom: parent.bottom; margins: 10 } text: "+"; color: "#b3ffffff"
                   font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
        }
        Item {
            objectName: "_seatedRoot"
            anchors.fill: parent
            Rectangle {
                objectName: "_selectedMark"
                visible: false
                x: 0; y: -2; width: 86; height: 86; radius: Theme.radiusMedium + 4
                color: "transparent"
                border { color: Theme.gold; width: 5 }
            }
            Rectangle {
                x: 13; y: 8; width: 60; height: 60; radius: Theme.radiusMedium
                color: tint
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 34 }
            }
            PlayerIcon {
                objectName: "_playerIcon"
                x: -1; y: -4; width: 88; height: 88
            }
            Text {
                objectName: "_chanceText"
                visible: false
                x: 4; y: 58
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
                Rectangle { z: -1; anchors { fill: parent; margins: -4 } radius: 10; color: Theme.gold }
            }
            Text {
                objectName: "_vorlesText"
                visible: false
                anchors { right: parent.right; rightMargin: 2 }
                y: -6
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
                Rectangle { z: -1; anchors.centerIn: parent; width: Math.max(26, parent.implicitWidth + 12); height: 26; radius: 13
                            color: Theme.accent; border { color: "white"; width: 2 } }
            }
            Text {
                objectName: "_kickedMark"
                visible: false
                anchors { left: parent.left; top: parent.top; leftMargin: -4; topMargin: 48 }
                text: "🥾"; font.pixelSize: 26
            }
            Text {
                objectName: "_nameText"
                x: -10; y: 82; width: parent.width + 20
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                style: Text.Raised; styleColor: "#33000000"
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
        }
    }
}
