import QtQuick

// A red count bubble on an icon's corner.
Rectangle {
    property alias text: label.text
    implicitWidth: Math.max(height, label.implicitWidth + 14)
    implicitHeight: 28
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.accent
    border { color: "white"; width: 2 }
    Text {
        id: label
        objectName: "_count"
        anchors.centerIn: parent
        color: "white"
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
}
