import QtQuick

// The small "x" in a dialog's corner.
Item {
    id: close
    property color glyphColor: Theme.textOnLightDim
    property var components: ["Button"]
    signal clicked()
    width: 44
    height: 44
    Text {
        anchors.centerIn: parent
        text: "\u2715"
        color: close.glyphColor
        font { family: Theme.fontFamily; pixelSize: 26 }
    }
    MouseArea { anchors.fill: parent; onClicked: close.clicked() }
}
