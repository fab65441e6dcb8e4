import QtQuick

// The bold rounded button (Play, Collect). Clicks reach code through the Button handle.
Rectangle {
    id: button
    property alias text: label.text
    property color baseColor: Theme.accent
    property color edgeColor: Theme.accentDark
    property var components: ["Button"]
    signal clicked()
    implicitWidth: 300
    implicitHeight: 64
    radius: height / 2
    color: edgeColor
    opacity: enabled ? 1 : 0.5
    Rectangle {
        id: face
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - 5
        radius: height / 2
        color: mouse.pressed ? button.edgeColor : button.baseColor
    }
    Text {
        id: label
        anchors.centerIn: face
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
