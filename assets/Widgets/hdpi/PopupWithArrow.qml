import QtQuick
import "../../Common"

// The hint bubble with its arrow.
Rectangle {
    property var components: ["OpacityGroup", "PopupWithArrow"]
    property alias text: hintText.text
    width: 260; height: 96
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        objectName: "_arrow"
        width: 22; height: 22
        rotation: 45
        color: Theme.panel
        x: parent.width / 2 - 11; y: parent.height / 2 - 11
        z: -0.5
    }
    Text {
        id: hintText
        objectName: "_text"
        anchors.fill: parent; anchors.margins: 14
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        text: "Collect 3 roses to open the box"
    }
}
