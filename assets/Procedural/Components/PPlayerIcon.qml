import QtQuick
import QtQuick.Layouts
import "../../Common"

// The player's own picture; a press opens the profile.
Rectangle {
    implicitWidth: 80
    implicitHeight: 80
    radius: width / 2
    color: Theme.surfaceRaised
    border.width: 3
    border.color: Theme.gold
    Text {
        anchors.centerIn: parent
        text: "🙂"
        font.pixelSize: parent.height * 0.5
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
