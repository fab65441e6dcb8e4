import QtQuick
import "../../../Common"

// A first-run answer button: caption, optional remote icon, and a face a page may make clear.
Rectangle {
    id: button
    property alias text: label.text
    text: "Next"
    property color baseColor: Theme.accent
    property color edgeColor: Theme.accentDark
    property var components: ["Button"]
    signal clicked()
    width: parent ? parent.width : 420
    height: 72
    radius: height / 2
    color: edgeColor
    Rectangle {
        objectName: "_background"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.height - 5
        radius: button.radius
        color: mouse.pressed ? button.edgeColor : button.baseColor
        border { color: "#66ffffff"; width: 2 }
    }
    Image {
        objectName: "_icon"
        property var components: ["RawPicture", "RemoteRawImage"]
        visible: false
        width: 44; height: 44
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: label
        objectName: "_text"
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
