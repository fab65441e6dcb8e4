import QtQuick
import "../../../Common"

// A choice of a story scene: its place as the label and, when it is paid, its price in coins with
// the hot mark and the photo it includes.
StgButton {
    components: ["Button", "StgButton"]
    label.objectName: "_label"
    width: 400
    Row {
        objectName: "_paywallGo"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
        spacing: 6
        Text {
            objectName: "_costText"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text { text: "🪙"; font.pixelSize: Theme.fontBody }
        Text { objectName: "_hotIcon"; text: "🔥"; font.pixelSize: Theme.fontBody }
        Text { objectName: "_photoIcon"; text: "📷"; font.pixelSize: Theme.fontBody }
    }
}
