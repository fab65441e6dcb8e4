import QtQuick
import "../../../Common"

// A white row with a round avatar, a name and a round action button on the right.
ListRow {
    id: row
    property alias nameObject: nameLabel.objectName
    property alias buttonObject: action.objectName
    property alias buttonIcon: actionIcon.text
    property string avatar: "🙂"
    height: 96
    Rectangle {
        id: card
        anchors { fill: parent; margins: 6 }
        radius: Theme.radiusMedium
        color: Theme.panel
        Rectangle {
            id: photo
            anchors { left: card.left; leftMargin: 10; verticalCenter: card.verticalCenter }
            width: 56; height: 56; radius: 28
            color: Theme.panelSoft
            Text { anchors.centerIn: parent; text: row.avatar; font.pixelSize: 38 }
        }
        Text {
            id: nameLabel
            anchors { left: photo.right; leftMargin: 14; right: card.right; rightMargin: 70; verticalCenter: card.verticalCenter }
            elide: Text.ElideRight
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Rectangle {
            id: action
            property var components: ["Button"]
            anchors { right: card.right; rightMargin: 10; verticalCenter: card.verticalCenter }
            width: 48; height: 48; radius: 24
            color: Theme.positive
            Text { id: actionIcon; anchors.centerIn: parent; font.pixelSize: 26 }
            MouseArea { anchors.fill: parent }
        }
    }
}
