import QtQuick
import QtQuick.Layouts
import "../../Common"

// A message over the screen, grown in from its middle and shrunk away after a while.
Item {
    anchors.fill: parent
    Rectangle {
        objectName: "_visual"
        visible: false
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, messageText.implicitWidth + 64)
        height: messageText.implicitHeight + 40
        radius: Theme.radiusMedium
        color: Theme.overlay
        Text {
            id: messageText
            objectName: "_text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.parent.width - 144)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
