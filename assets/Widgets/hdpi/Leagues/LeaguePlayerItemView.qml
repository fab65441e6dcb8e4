import QtQuick
import "../../../Common"

// The player's own line in the league footer: place with its medal, photo, name, tour points and
// the cup the player is heading for.
Item {
    property var components: ["LeaguePlayerItemView"]
    width: 380; height: 72
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 20
        spacing: 12
        Item {
            objectName: "_placeAndCupContainer"
            width: 56; height: 56
            Item {
                objectName: "_placeContainer"
                anchors.fill: parent
                Image { objectName: "_placeIcon"; property var components: ["Image"]; anchors.fill: parent; visible: false }
                Text {
                    objectName: "_placeCaption"
                    anchors.centerIn: parent
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
            }
        }
        Item {
            width: 60; height: 60
            Rectangle { anchors.fill: parent; radius: 30; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 34 }
            Image {
                objectName: "_avatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
            Text { objectName: "_sVipIcon"; anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                   text: "👑"; font.pixelSize: 22; visible: false }
        }
        LeagueNameLine {
            objectName: "_nameCaption"
            nameWidth: 120
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            objectName: "_pointsPanel"
            anchors.verticalCenter: parent.verticalCenter
            width: 96; height: 40; radius: 20
            color: "#33000000"
            Row {
                anchors.centerIn: parent; spacing: 4
                Text {
                    objectName: "_pointsCaption"
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Text { text: "❤"; color: Theme.accent; font.pixelSize: Theme.fontBody }
            }
        }
        Item {
            objectName: "_cupContainer"
            width: 56; height: 56
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 30 }
            Image {
                objectName: "_cupIcon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
            Text { anchors { right: parent.right; top: parent.top; margins: -4 } text: "⬆️"; font.pixelSize: 18 }
        }
    }
}
