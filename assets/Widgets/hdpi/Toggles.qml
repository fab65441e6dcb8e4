import QtQuick
import QtQuick.Controls
import "../../Common"

// The settings switch and a three-way radio group with a locked option.
Card {
    width: 480; height: 260
    Row {
        x: 24; y: 24; spacing: 16
        Text { text: "🔔 Notifications"; color: "white"; width: 300
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        VToggle { objectName: "_switch"; property var components: ["Toggle", "Switch"] }
    }
    Column {
        x: 24; y: 84; spacing: 10
        Repeater {
            model: ["Everyone", "Friends only", "Nobody"]
            Row {
                spacing: 12
                Rectangle {
                    objectName: "_radio" + index
                    property bool checked: false
                    property var components: ["Toggle"]
                    width: 34; height: 34; radius: 17
                    color: "transparent"; border { color: "white"; width: 3 }
                    Rectangle { anchors.centerIn: parent; width: 18; height: 18; radius: 9
                                color: Theme.gold; visible: parent.checked }
                    MouseArea { anchors.fill: parent; onClicked: parent.checked = !parent.checked }
                    Text { objectName: "_block" + index; visible: false; anchors.centerIn: parent; text: "🔒"; font.pixelSize: 20 }
                }
                Text { objectName: "_title" + index; text: modelData; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
            }
        }
    }
}
