import QtQuick
import "../../Common"

// The end of a carrom match played for no stake: the outcome, both players with the winner
// marked, another game or back to the lobby.
Rectangle {
    id: screen
    property var components: ["CarromGameResultsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#1f5f4a" }
        GradientStop { position: 1; color: "#0d2a22" }
    }
    MouseArea { anchors.fill: parent }
    Item {
        objectName: "_resultInfo"
        property var components: ["MiniGamesResultTextInfoPanel"]
        width: parent.width; height: 76
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        Text {
            objectName: "_winInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Victory!"
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 60; bold: true }
            // Fireworks over the win, looping while it shows.
            Item {
                objectName: "_winFireworks"
                property var components: ["SkeletonAnimation", "SimpleSkeletalAnimation"]
                property string skeletonData: "Skeletons/vorl_fireworks"
                property string _animationName: "animation"
                property int _animationLoopsAmount: 0
                property bool _playWhenEnabled: true
                width: 72; height: 72
                anchors { right: parent.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            }
            // And on its other side.
            Item {
                objectName: "_winFireworksRight"
                property var components: ["SkeletonAnimation", "SimpleSkeletalAnimation"]
                property string skeletonData: "Skeletons/vorl_fireworks"
                property string _animationName: "animation"
                property int _animationLoopsAmount: 0
                property bool _playWhenEnabled: true
                width: 72; height: 72
                anchors { left: parent.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            }
        }
        Text {
            objectName: "_loseInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Defeat!"
            color: "#d8d8e8"
            font { family: Theme.fontFamily; pixelSize: 60; bold: true }
        }
    }
    Row {
        spacing: 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 }
        Column {
            objectName: "_playerResultPanel"
            property var components: ["CarromPlayerResultPanel"]
            spacing: 8
            // The crown keeps its room when it is off, so both players stand level.
            Item { width: 140; height: 50
                   Text { objectName: "_playerWinnerBadge"; text: "👑"; font.pixelSize: 40; anchors.centerIn: parent } }
            // The photo, dimmed for the loser.
            Item {
                objectName: "_canvasGroup"
                property var components: ["OpacityGroup"]
                width: 140; height: 140
                Item {
                    objectName: "_playerPanel"
                    property var components: ["CarromPlayerPanel"]
                    anchors.fill: parent
                    Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceDim
                                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 76 } }
                    Image {
                        objectName: "_playerAvatar"
                        property var components: ["RawPicture", "PlayerAvatar"]
                        anchors { fill: parent; margins: 6 }
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
            Text { objectName: "_playerNameText"; width: 140; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Column {
            objectName: "_opponentResultPanel"
            property var components: ["CarromPlayerResultPanel"]
            spacing: 8
            // The crown keeps its room when it is off, so both players stand level.
            Item { width: 140; height: 50
                   Text { objectName: "_opponentWinnerBadge"; text: "👑"; font.pixelSize: 40; anchors.centerIn: parent } }
            // The photo, dimmed for the loser.
            Item {
                objectName: "_canvasGroup"
                property var components: ["OpacityGroup"]
                width: 140; height: 140
                Item {
                    objectName: "_playerPanel"
                    property var components: ["CarromPlayerPanel"]
                    anchors.fill: parent
                    Rectangle { anchors.fill: parent; radius: 28; color: Theme.surfaceDim
                                Text { anchors.centerIn: parent; text: "🤖"; font.pixelSize: 76 } }
                    Image {
                        objectName: "_playerAvatar"
                        property var components: ["RawPicture", "PlayerAvatar"]
                        anchors { fill: parent; margins: 6 }
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
            Text { objectName: "_opponentNameText"; width: 140; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Column {
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        PillButton { objectName: "_playButton"; text: "Play again"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                     implicitWidth: 300; implicitHeight: 64 }
        PillButton { objectName: "_exitButton"; text: "Lobby"; implicitWidth: 300; implicitHeight: 64 }
    }
}
