import QtQuick

// A tutorial's hint bubble beside what it points at.
Rectangle {
    property alias text: hintText.text
    width: Math.min(parent.width - 40, hintText.implicitWidth + 32); height: hintText.height + 20
    radius: 16; color: "white"
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Text { id: hintText; x: 16; y: 10; width: Math.min(implicitWidth, 380); wrapMode: Text.Wrap; color: Theme.textOnLight
           font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
}
