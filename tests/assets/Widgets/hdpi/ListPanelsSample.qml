import QtQuick
import "../../../../assets/Common"

// Gallery sample of the list panels: a filled list, a list with nothing in it and a search that
// found nobody, each a panel over a list with its stubs.
Row {
    spacing: 12
    Repeater {
        model: ["_filled", "_empty", "_search"]
        Rectangle {
            objectName: modelData
            property var components: ["SampleNamesPanel"]
            width: 164; height: 360; radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            ListView {
                objectName: "_list"
                property var components: ["SampleNamesAdapter"]
                anchors { fill: parent; margins: 10 }
                clip: true; reuseItems: true; spacing: 6
                delegate: VListItem {
                    property var components: ["SampleNameRow"]
                    width: 144; height: 48
                    Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.panelSoft }
                    Text { objectName: "_name"; x: 12; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
            Column {
                objectName: "_emptyStubPanel"
                visible: false
                anchors.centerIn: parent; spacing: 8
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👀"; font.pixelSize: 44 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "No guests yet"; color: Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
            Column {
                objectName: "_searchStubPanel"
                visible: false
                anchors.centerIn: parent; spacing: 8
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🔍"; font.pixelSize: 44 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "Nobody found"; color: Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
    }
}
