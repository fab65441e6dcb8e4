import QtQuick
import "../../../Common"

// A story button: the label is a part of its own so the code can set it.
Rectangle {
    id: button
    property alias label: caption
    property alias face: faceRect
    property color baseColor: Theme.accent
    property var components: ["Button"]
    signal clicked()
    width: 320; height: 64
    radius: height / 2
    color: Theme.accentDark
    opacity: enabled ? 1 : 0.5
    Rectangle {
        id: faceRect
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - 5
        radius: height / 2
        color: mouse.pressed ? Theme.accentDark : button.baseColor
    }
    MouseArea { id: mouse; anchors.fill: parent; enabled: button.enabled; onClicked: button.clicked() }
    Text {
        id: caption
        anchors { fill: parent; leftMargin: 12; rightMargin: 12; bottomMargin: 5 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
}
