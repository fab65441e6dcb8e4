import QtQuick
import "../../../Common"

// One endless band of VIP benefits, moved by its list adapter.
ListView {
    property var components: ["LoopBenefitsOsaListAdapter"]
    height: 80
    orientation: ListView.Horizontal
    spacing: 12
    interactive: false
    clip: true; reuseItems: true; cacheBuffer: 0
    delegate: ListRow {
        property var components: ["LoopBenefitView"]
        // As tall as its band, which a panel may make lower.
        width: 220; height: ListView.view ? ListView.view.height : 80
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.surfaceRaised
            VImage { id: icon; objectName: "_icon"; property var components: ["Image"]; width: 40; height: 40
                     anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } emoji: "👑" }
            Text {
                objectName: "_label"
                anchors { left: icon.right; leftMargin: 10; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
    }
}
