import QtQuick
import "../../Common"

// The end of a carrom match: the outcome and its reason, both players with the winner marked,
// and the pot going to the winner.
Rectangle {
    id: screen
    property var components: ["CarromBetsGameResultScreenView", "BetPrizeInfoPanel", "BetInfoPanel"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#1f5f4a" }
        GradientStop { position: 1; color: "#0d2a22" }
    }
    MouseArea { anchors.fill: parent }
    Column {
        id: outcome
        objectName: "_resultInfo"
        property var components: ["MiniGamesResultTextInfoPanel"]
        width: parent.width - 40
        spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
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
        Text {
            objectName: "_reasonText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
    }
    Row {
        id: players
        spacing: 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        Column {
            objectName: "_playerResultPanel"
            property var components: ["CarromPlayerResultPanel"]
            spacing: 8
            Text { objectName: "_playerWinnerBadge"; text: "👑"; font.pixelSize: 40; anchors.horizontalCenter: parent.horizontalCenter }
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
            Row { spacing: 4; anchors.horizontalCenter: parent.horizontalCenter
                  Text { text: "🪙"; font.pixelSize: 22 }
                  Text { objectName: "_playerTokensText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } } }
        }
        Column {
            objectName: "_opponentResultPanel"
            property var components: ["CarromPlayerResultPanel"]
            spacing: 8
            Text { objectName: "_opponentWinnerBadge"; text: "👑"; font.pixelSize: 40; anchors.horizontalCenter: parent.horizontalCenter }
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
            Row { spacing: 4; anchors.horizontalCenter: parent.horizontalCenter
                  Text { text: "🪙"; font.pixelSize: 22 }
                  Text { objectName: "_opponentTokensText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } } }
        }
    }
    Rectangle {
        width: 300; height: 120; radius: Theme.radiusLarge
        color: "#33000000"
        border { color: Theme.gold; width: 3 }
        anchors { horizontalCenter: parent.horizontalCenter; top: players.bottom; topMargin: 40 }
        Row { spacing: 6; anchors.centerIn: parent
              Text { text: "🪙"; font.pixelSize: 40 }
              Text { objectName: "_prizeAmountText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 48; bold: true }
                     Item { objectName: "_playerFlyingTokens"; property var components: ["SingleFlyingTokensComponent"]
                            property string target: "_playerTokensText"; property string container: "_flyingTokensLayer"; anchors.fill: parent }
                     Item { objectName: "_opponentFlyingTokens"; property var components: ["SingleFlyingTokensComponent"]
                            property string target: "_opponentTokensText"; property string container: "_flyingTokensLayer"; anchors.fill: parent } } }
    }
    Column {
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        PillButton { objectName: "_ratingsButton"; text: "Ratings"; implicitWidth: 300; implicitHeight: 64 }
        PillButton { objectName: "_exitButton"; text: "Continue"; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                     implicitWidth: 300; implicitHeight: 64 }
    }
    // The tokens in flight, above everything.
    Item { objectName: "_flyingTokensLayer"; anchors.fill: parent; z: 10 }
}
