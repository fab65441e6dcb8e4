import QtQuick
import "../../../Common"

// One player of a league group: place (medal for the first three), photo, name and league points.
Rectangle {
    property var components: ["Button", "LeaguePlayerSlot"]
    property string _myPlaceColor: "#ff3d77"
    property string _prizePlaceColor: "#ffd64d"
    property string _regularPlaceColor: "#ffffff"
    property string _hideTextColor: "#c8bedc"
    property string _defaultTextColor: "#ffffff"
    signal clicked()
    width: 340; height: 64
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
    Item {
        objectName: "_place"
        x: 4; width: 44; height: parent.height
        Text { objectName: "_firstPlaceIcon"; anchors.centerIn: parent; text: "🥇"; font.pixelSize: 30; visible: false }
        Text { objectName: "_secondPlaceIcon"; anchors.centerIn: parent; text: "🥈"; font.pixelSize: 30; visible: false }
        Text { objectName: "_thirdPlaceIcon"; anchors.centerIn: parent; text: "🥉"; font.pixelSize: 30; visible: false }
        Text {
            objectName: "_placeCaption"
            anchors.centerIn: parent
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    Item {
        x: 52; width: 48; height: 48
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; radius: 24; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 32 }
        Image {
            objectName: "_avatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            objectName: "_hideUserAvatar"
            anchors.fill: parent; radius: 24
            color: Theme.surfaceDim
            visible: false
            Text { anchors.centerIn: parent; text: "❔"; font.pixelSize: 30 }
        }
        Text { objectName: "_sVipIcon"; anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
               text: "👑"; font.pixelSize: 18; visible: false }
    }
    LeagueNameLine {
        objectName: "_nameCaption"
        x: 108
        nameWidth: 140
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "_hideHeartIcon"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        text: "❤"; color: Theme.accent; font.pixelSize: Theme.fontBody
        visible: false
    }
    Rectangle {
        objectName: "_pointsPanel"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        width: 84; height: 36; radius: 18
        color: "#33000000"
        Row {
            anchors.centerIn: parent; spacing: 4
            Text {
                objectName: "_pointsCaption"
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            Text { text: "❤"; color: Theme.accent; font.pixelSize: Theme.fontSmall }
        }
    }
}
