import QtQuick
import "../../Common"

// The advert a desktop shows in place of the advertising network's: a full-screen poster of a
// made-up lemonade with the seconds left and, once the advert may be left, a close button.
Rectangle {
    id: root
    // The advertising stand-in stretches it over the whole canvas.
    width: 540; height: 830
    color: "#f2000000"

    Rectangle {
        id: poster
        anchors { fill: parent; margins: 28; topMargin: 90; bottomMargin: 120 }
        radius: Theme.radiusLarge
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffe26b" }
            GradientStop { position: 0.55; color: "#ff9f43" }
            GradientStop { position: 1; color: "#ff3d77" }
        }
        // Bubbles rising behind the bottle.
        Repeater {
            model: 14
            Rectangle {
                readonly property real s: 14 + (index * 7) % 34
                width: s; height: s; radius: s / 2
                x: (index * 97) % (poster.width - s)
                y: (index * 151) % (poster.height - s)
                color: "#55ffffff"
                border { color: "#99ffffff"; width: 2 }
            }
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
            text: "🍋"
            font.pixelSize: 90
            rotation: -18
            x: 40
        }
        Text {
            id: bottle
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 }
            text: "🍾"
            font.pixelSize: 190
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: bottle.bottom; topMargin: 10 }
            spacing: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Fizzy Spin Lemonade"
                color: "white"
                style: Text.Outline; styleColor: "#c92158"
                font { family: Theme.fontFamily; pixelSize: 40; bold: true }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "The drink every table turns to!"
                color: "#5a1a3a"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240; height: 56; radius: 28
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: "Taste it now"
                    color: Theme.accent
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; top: parent.top; margins: 24 }
        width: 70; height: 34; radius: 8
        color: "#33ffffff"
        Text { anchors.centerIn: parent; text: "AD"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
    }
    Text {
        objectName: "_timeText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Rectangle {
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        visible: false
        anchors { right: parent.right; top: parent.top; margins: 20 }
        width: 52; height: 52; radius: 26
        color: "#44ffffff"
        Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
