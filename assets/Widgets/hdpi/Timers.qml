import QtQuick
import "../../Common"

// Countdown pills: an offer timer with its warning sticker and a seconds counter.
Column {
    spacing: 16
    Rectangle {
        objectName: "_offerTimer"
        property var components: ["Timer", "TimerSticker"]
        width: 240; height: 56; radius: 28
        color: Theme.surfaceDim
        Row {
            anchors.centerIn: parent; spacing: 8
            Text { text: "⏰"; font.pixelSize: 26 }
            Text {
                objectName: "_text"
                text: "00:00"
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Rectangle {
        objectName: "_seconds"
        property var components: ["SecondsCountdownTimer"]
        width: 140; height: 56; radius: 28
        color: Theme.accent
        Text {
            objectName: "_timerText"
            anchors.centerIn: parent
            text: "10s."
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
}
