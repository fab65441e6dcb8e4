import QtQuick
import "../../Common"

// The playback bar of a voice message with its elapsed time.
Rectangle {
    property var components: ["AnimatedAutoSlider"]
    width: 360; height: 64; radius: 32
    color: Theme.surfaceRaised
    Text { x: 18; anchors.verticalCenter: parent.verticalCenter; text: "▶"; color: "white"; font.pixelSize: 24 }
    Rectangle {
        objectName: "_slider"
        property var components: ["Slider"]
        property real value: 0
        property real from: 0
        property real to: 1
        x: 54; width: 210; height: 8; radius: 4
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.surfaceDim
        Rectangle { width: parent.width * (parent.value - parent.from) / (parent.to - parent.from); height: parent.height
                    radius: 4; color: Theme.gold }
    }
    Text {
        objectName: "_text"
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        text: "00:00"
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
}
