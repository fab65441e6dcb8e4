import QtQuick
import "../../../Common"

// The matched players of the room's change-room menu: a title, a grid and a refresh button.
Card {
    property var components: ["MatchedPlayersPanel"]
    width: 500; height: 620
    radius: Theme.radiusLarge
    color: Theme.panel
    Text {
        objectName: "_titleText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spacingLarge }
        text: "Or meet one of these girls"
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    Grid {
        objectName: "_gridOsa"
        property var components: ["DatingAppUsersOsaGridAdapter"]
        property Component _cellPrefab: Component { ProfileTile {} }
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        columns: 2
        spacing: Theme.spacing
    }
    PillButton { objectName: "_refreshButton"; width: 90; height: 64; text: "🔄"; anchors { right: parent.right; top: parent.top; margins: 12 } }
}
