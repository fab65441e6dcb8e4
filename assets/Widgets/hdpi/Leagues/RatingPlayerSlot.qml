import QtQuick
import "../../../Common"

// A row of a top: place, photo, name and points; a chest for a place with prizes.
Rectangle {
    id: row
    property var components: ["Button", "RatingPlayerSlot"]
    property string _firstPlaceColor: "#ffd64d"
    property string _notFirstPlaceColor: "#ffffff"
    signal clicked()
    width: 380; height: 72
    radius: Theme.radiusSmall
    color: "transparent"
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    Rectangle {
        objectName: "_select"
        anchors.fill: parent
        radius: parent.radius
        color: "#33ff3d77"
        border { color: Theme.accent; width: 2 }
        visible: false
    }
    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        Item {
            width: 56; height: 56
            Text { objectName: "_firstPlaceIcon"; anchors.centerIn: parent; text: "🥇"; font.pixelSize: 34; visible: false }
            Text {
                objectName: "_placeCaption"
                anchors.centerIn: parent
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
        }
        Item {
            width: 56; height: 56
            Rectangle { anchors.fill: parent; radius: 28; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 32 }
            Image {
                objectName: "_avatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
        }
        LeagueNameLine {
            objectName: "_nameCaption"
            nameWidth: Math.max(60, row.width - 330)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 10
        Rectangle {
            objectName: "_lootBoxButton"
            property var components: ["Button", "Image"]
            signal clicked()
            width: 48; height: 48; radius: 12
            color: "#33ffffff"
            visible: false
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text {
            objectName: "_pointsCaption"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text { anchors.verticalCenter: parent.verticalCenter; text: "⭐"; font.pixelSize: Theme.fontBody }
    }
}
