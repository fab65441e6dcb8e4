import QtQuick
import "../../../Common"

// One block of the relations summary: a heading and a row of partners with their levels.
Item {
    property var components: ["RelationsProgressPanelView"]
    property alias heading: headingText.text
    property color tint: Theme.panelSoft
    height: 110
    Rectangle {
        anchors { fill: parent; margins: 4 }
        radius: Theme.radiusSmall
        color: tint
        Text {
            id: headingText
            x: 12; y: 6
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        ListView {
            objectName: "adapter"
            property var components: ["RelationsListAdapter"]
            x: 8; y: 32
            width: parent.width - 16; height: 66
            orientation: ListView.Horizontal
            spacing: 6
            clip: true; interactive: false; reuseItems: true; cacheBuffer: 0
            delegate: ListRow {
                property var components: ["RelationProgressPlayerView"]
                width: 60; height: 66
                Rectangle {
                    id: photo
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40; height: 40; radius: 20
                    color: "white"
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 24 }
                    Rectangle {
                        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                        width: 20; height: 20; radius: 10
                        color: Theme.accent
                        Text {
                            objectName: "level"
                            anchors.centerIn: parent
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: 12; bold: true }
                        }
                    }
                }
                Text {
                    objectName: "name"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnLightDim
                    font { family: Theme.fontFamily; pixelSize: 13 }
                }
            }
        }
    }
}
