import QtQuick
import "../../../Common"

// A friend row of the clan invitation list: avatar, name, and the invite button or the sent mark.
ListRow {
    property var components: ["PlayerInviteScrollItemView"]
    width: 460; height: 100
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        Rectangle {
            id: photo
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            width: 68; height: 68; radius: 34
            color: "white"
            Text { anchors.centerIn: parent; text: "🧑"; font.pixelSize: 40 }
        }
        Text {
            objectName: "_name"
            anchors { left: photo.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        PillButton {
            objectName: "_inviteButton"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 120; height: 52
            text: "Invite"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        Text {
            objectName: "_invitedMark"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            text: "✓ Sent"
            color: Theme.positiveDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
}
