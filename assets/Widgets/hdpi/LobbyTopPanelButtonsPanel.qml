import QtQuick
import "../../Common"

// The buttons above the lobby's cards: ratings and the hall of fame with the leader's photo, or,
// with relations, the relations button beside short forms of the other two.
Row {
    id: panel
    property var components: ["LobbyTopPanelButtonsPanel"]
    property real buttonHeight: 64
    spacing: Theme.spacingSmall

    component TopButton: Rectangle {
        id: button
        property string icon: ""
        property string label: ""
        property bool shortForm: false
        property var components: ["Button", "LobbyButton"]
        signal clicked()
        height: panel.buttonHeight
        width: shortForm ? height : row.implicitWidth + 32
        radius: height / 2
        color: mouse.pressed ? Theme.surfaceDim : "#33000000"
        MouseArea { id: mouse; anchors.fill: parent; onClicked: button.clicked() }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            VImage {
                objectName: "_icon"
                property var components: ["Image"]
                width: 34; height: 34
                anchors.verticalCenter: parent.verticalCenter
                emoji: button.icon
            }
            Text {
                visible: !button.shortForm
                text: button.label
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        Badge {
            objectName: "_counter"
            property var components: ["Counter"]
            visible: false
            anchors { right: parent.right; top: parent.top; margins: -6 }
            text: "0"
        }
    }
    component LeaderButton: TopButton {
        id: leader
        components: ["Button", "HallOfFameLobbyButton"]
        Rectangle {
            width: panel.buttonHeight - 14; height: width; radius: width / 2
            clip: true
            color: Theme.surfaceRaised
            border { color: Theme.gold; width: 3 }
            anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
            visible: !leader.shortForm && leaderPhoto.visible
            Image {
                id: leaderPhoto
                objectName: "_playerAvatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors.fill: parent; anchors.margins: 3
                fillMode: Image.PreserveAspectCrop
            }
        }
        width: shortForm ? height : 280
    }

    TopButton { objectName: "_ratingButton"; icon: "📊"; label: "Ratings" }
    LeaderButton { objectName: "_hallOfFameButton"; icon: "🏆"; label: "Hall of fame" }
    TopButton { objectName: "_relationsButton"; icon: "💘"; label: "Relations"; visible: false }
    LeaderButton { objectName: "_hallOfFameShortButton"; icon: "🏆"; shortForm: true; visible: false }
    TopButton { objectName: "_ratingsShortButton"; icon: "📊"; shortForm: true; visible: false }
}
