import QtQuick
import "../../Common"

// The helix game: its 3D world over a gradient, the top bar with the floors passed, and the exit
// button with its confirmation. The code draws the world and moves the bar.
Item {
    property var components: ["HelixIngameScene"]
    anchors.fill: parent
    // Every touch on the game stays in it.
    MouseArea { anchors.fill: parent }
    // The level's background colours, top to bottom (the code sets them when the try starts).
    Rectangle {
        id: background
        objectName: "_background"
        property var components: ["UiGradient"]
        property var gradientStops: []
        property bool gradientVertical: true
        anchors.fill: parent
        gradient: Gradient {
            orientation: background.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: background.gradientStops.length ? background.gradientStops[0].color : "#7a58d6" }
            GradientStop {
                position: 1
                color: background.gradientStops.length ? background.gradientStops[background.gradientStops.length - 1].color : "#ff9e80"
            }
        }
    }
    Item {
        objectName: "_world"
        anchors.fill: parent
    }
    // The left half of the screen turns the tower one way, the right half the other.
    Item {
        objectName: "_turnLeft"
        anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 60 }
        width: 180
        height: 240
        MouseArea { anchors.fill: parent }
    }
    Item {
        objectName: "_topBar"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: parent.width - 120
        height: 72
        anchors.horizontalCenterOffset: 30
        Rectangle {
            objectName: "_levelProgressTrack"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 70 }
            height: 22
            radius: 11
            color: "#40ffffff"
            border { color: "#80ffffff"; width: 2 }
            Rectangle {
                objectName: "_levelProgressImg"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: 0
                radius: 11
                color: Theme.gold
            }
        }
        Text {
            objectName: "_counter"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 14 }
            text: "0"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
    Rectangle {
        objectName: "_exitBtn"
        property var components: ["Button"]
        anchors { left: parent.left; top: parent.top; margins: 14 }
        width: 44; height: 44; radius: 22
        color: "#66000000"
        Text { anchors.centerIn: parent; text: "✕"; color: "white"; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        objectName: "_exitPanel"
        anchors.fill: parent
        color: Theme.overlay
        visible: false
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 60
            height: 240
            Column {
                anchors.centerIn: parent
                spacing: 24
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Leave the game? This try will be lost."
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    PillButton { objectName: "_yesBtn"; text: "Yes"; implicitWidth: 130 }
                    PillButton { objectName: "_noBtn"; text: "No"; implicitWidth: 130 }
                }
            }
        }
    }
}
