import QtQuick

// A player's picture in a rounded, bordered frame; an emoji stands in for a photo.
Rectangle {
    id: frame
    property alias emoji: face.text
    property color fill: "#f6e58d"
    width: 96
    height: 96
    radius: Theme.radiusMedium
    color: fill
    border { color: Qt.lighter(fill, 1.25); width: 4 }
    SoftShadow { anchors.fill: parent; z: -1; radius: frame.radius; spread: 8; strength: 0.25 }
    Text {
        id: face
        anchors.centerIn: parent
        font.pixelSize: frame.height * 0.55
    }
}
