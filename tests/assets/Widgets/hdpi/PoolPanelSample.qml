import QtQuick
import "../../../../assets/Common"

// Gallery sample of a pooled panel: competition pairs, one view per pair, views kept for reuse.
Rectangle {
    property var components: ["SamplePairsPanel"]
    width: 480; height: 260; radius: Theme.radiusLarge
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Text { x: 24; y: 18; text: "Round 2 pairs"; color: Theme.textOnLight
           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    Column { objectName: "_content"; x: 20; y: 60; spacing: 10 }
    property Component _template: Component {
        Rectangle {
            property var components: ["SamplePairItem"]
            width: 440; height: 58; radius: Theme.radiusMedium
            color: Theme.panelSoft
            Text { objectName: "_left"; x: 18; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Rectangle { anchors.centerIn: parent; width: 76; height: 36; radius: 18; color: Theme.accent
                        Text { objectName: "_score"; anchors.centerIn: parent; color: "white"
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } } }
            Text { objectName: "_right"; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                   color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
}
