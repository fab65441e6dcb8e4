import QtQuick
import "../../Common"

// A row of effect prizes, each with its picture and, for a timed effect, how long it lasts.
Rectangle {
    id: panel
    property var components: ["EffectsPanel"]
    width: 420; height: 150
    radius: Theme.radiusMedium
    color: Theme.panel
    Row {
        objectName: "_content"
        anchors.centerIn: parent
        spacing: Theme.spacingSmall
    }
    property Component _effectTemplate: Component {
        Rectangle {
            property var components: ["EffectPrizeViewWithDuration"]
            width: 96; height: 120; radius: Theme.radiusMedium
            color: Theme.panelSoft
            // Stands in for the picture until it arrives.
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } text: "✨"; font.pixelSize: 46 }
            Image {
                objectName: "_effectView"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                width: 64; height: 64
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                objectName: "_timePanel"
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                width: timeText.implicitWidth + 20; height: 28; radius: 14
                color: Theme.accent
                Text { id: timeText; objectName: "_time"; anchors.centerIn: parent; text: ""; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
            }
        }
    }
}
