import QtQuick
import "../../../Common"

// One block of the relations summary: a heading and the relation lines under it.
Item {
    property alias heading: headingText.text
    property alias linesObject: lines.objectName
    property color tint: Theme.panelSoft
    height: 110
    Rectangle {
        anchors { fill: parent; margins: 4 }
        radius: Theme.radiusSmall
        color: tint
        Text {
            id: headingText
            x: 12; y: 8
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Text {
            id: lines
            x: 12; y: 36
            width: parent.width - 24
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
