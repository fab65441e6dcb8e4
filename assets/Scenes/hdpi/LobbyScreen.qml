import QtQuick
import "../../Common"

// The home screen: the player's card with name and level, the coin balance, and the play button.
Rectangle {
    property var components: ["LobbyScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    Row {
        spacing: 10
        anchors { top: parent.top; topMargin: 18; right: parent.right; rightMargin: 16 }
        Rectangle {
            implicitWidth: coinsRow.implicitWidth + 28
            width: implicitWidth; height: 46
            radius: height / 2
            color: "#33000000"
            Row {
                id: coinsRow
                anchors.centerIn: parent
                spacing: 8
                Text { text: "🪙"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "_coinsText"
                    text: "0"
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
    }
    Card {
        id: card
        width: parent.width - 2 * Theme.spacingLarge
        height: 220
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        radius: Theme.radiusLarge
        Rectangle {
            id: avatar
            width: 120; height: 120; radius: 60
            color: Theme.surfaceRaised
            border { color: Theme.gold; width: 4 }
            anchors { left: parent.left; leftMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 64 }
        }
        Column {
            spacing: Theme.spacingSmall
            anchors { left: avatar.right; leftMargin: Theme.spacingLarge; right: parent.right; rightMargin: Theme.spacing
                      verticalCenter: parent.verticalCenter }
            VText {
                objectName: "_nameText"
                width: parent.width
                text: ""
                elide: Text.ElideRight
                color: Theme.textOnDark
                font { pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle {
                width: levelRow.implicitWidth + 24; height: 40
                radius: height / 2
                color: Theme.surfaceDim
                Row {
                    id: levelRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text { text: "⭐"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: "Level"; color: Theme.textOnDarkDim; anchors.verticalCenter: parent.verticalCenter
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                    Text {
                        objectName: "_levelText"
                        text: "0"
                        color: Theme.gold
                        anchors.verticalCenter: parent.verticalCenter
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                }
            }
        }
    }
    Rectangle {
        width: parent.width - 4 * Theme.spacingLarge
        height: 96
        radius: height / 2
        color: Theme.positive
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text {
            anchors.centerIn: parent
            text: "🍾  Play"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
}
