import QtQuick

// The small "x" in a dialog's corner.
Item {
    id: close
    property color glyphColor: Theme.textOnLightDim
    // A round backing, for a cross over a picture or a gradient it would be lost on.
    property color backColor: "transparent"
    property var components: ["Button"]
    signal clicked()
    width: 44
    height: 44
    Rectangle { anchors.fill: parent; radius: width / 2; color: close.backColor; visible: close.backColor.a > 0 }
    Text {
        anchors.centerIn: parent
        text: "\u2715"
        color: close.glyphColor
        font { family: Theme.fontFamily; pixelSize: 26 }
    }
    MouseArea { anchors.fill: parent; onClicked: close.clicked() }
}
