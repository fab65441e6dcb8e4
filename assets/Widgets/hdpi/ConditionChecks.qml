import QtQuick
import "../../Common"

// Condition rows in their success and failure looks: one with a text, one with several.
Rectangle {
    width: 480; height: 300; radius: Theme.radiusLarge
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Column {
        x: 20; y: 20; spacing: 12
        Repeater {
            model: 2
            Item {
                objectName: "_condition" + index
                property var components: ["ConditionCheckComponent"]
                width: 440; height: 60
                Rectangle { objectName: "_background"; property var components: ["Image"]
                            anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft }
                Rectangle { x: 12; width: 38; height: 38; radius: 19; anchors.verticalCenter: parent.verticalCenter
                            color: "#33ffffff"
                            VImage { objectName: "_icon"; property var components: ["Image"]; anchors.centerIn: parent
                                     width: 24; height: 24 } }
                Text { objectName: "_text"; x: 64; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
        Item {
            objectName: "_conditionTexts"
            property var components: ["ConditionCheckTextsComponent"]
            width: 440; height: 110
            Rectangle { objectName: "_background"; property var components: ["Image"]
                        anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft }
            Rectangle { x: 12; y: 12; width: 38; height: 38; radius: 19; color: "#33ffffff"
                        VImage { objectName: "_icon"; property var components: ["Image"]; anchors.centerIn: parent
                                 width: 24; height: 24 } }
            Column {
                x: 64; y: 12; spacing: 4
                Text { objectName: "_text0"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_text1"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                Text { objectName: "_text2"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            }
        }
    }
}
