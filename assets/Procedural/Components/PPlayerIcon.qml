import QtQuick
import QtQuick.Layouts
import "../../Common"

// The player's own picture, round at the smaller of its sides however the layout stretches it;
// a press opens the profile.
Item {
    implicitWidth: 80
    implicitHeight: 80
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        color: Theme.surfaceRaised
        border.width: 3
        border.color: Theme.gold
        Text {
            anchors.centerIn: parent
            text: "🙂"
            font.pixelSize: parent.height * 0.5
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
