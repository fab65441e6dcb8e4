import QtQuick
import "../../../Common"

// A conversation's text popup (the send-photo hint): a bubble with an arrow at what it points to.
Rectangle {
    property var components: ["OpacityGroup", "PopupWithText"]
    visible: false
    z: 40
    width: 240; height: 64
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        objectName: "_arrow"
        width: 18; height: 18; rotation: 45
        color: Theme.panel
        x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5
    }
    Text {
        objectName: "_description"
        anchors { fill: parent; margins: 10 }
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        text: ""
    }
}
