import QtQuick

// A full-screen notice on the purple background: a round emoji badge, a title and a text on a
// raised card. Children go under the text on the card.
Rectangle {
    id: screen
    default property alias content: extras.data
    property string icon: "🛠️"
    property string title: ""
    property string body: ""
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Card {
        id: card
        width: parent.width - 2 * Theme.spacingLarge
        height: column.height + 2 * Theme.spacingLarge + 60
        anchors.centerIn: parent
        radius: Theme.radiusLarge
        color: Theme.surface
        Rectangle {
            width: 132; height: 132; radius: 66
            color: Theme.surfaceRaised
            border { color: Theme.surface; width: 6 }
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -66 }
            Text { anchors.centerIn: parent; text: screen.icon; font.pixelSize: 68 }
        }
        Column {
            id: column
            width: parent.width - 2 * Theme.spacingLarge
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
            spacing: Theme.spacing
            VText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.title
                color: Theme.textOnDark
                font { pixelSize: Theme.fontTitle; bold: true }
            }
            VText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.body
                color: Theme.textOnDarkDim
            }
            Item {
                id: extras
                width: parent.width
                height: childrenRect.height
            }
        }
    }
}
