import QtQuick
import "../../Common"

// The search for a carrom opponent: the player, the search timer, the opponent once found and,
// for a stake, the pot that both stakes fly into.
Rectangle {
    id: screen
    property var components: ["CarromMatchmakingScreenView", "BetPrizeInfoPanel", "BetInfoPanel"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#1f5f4a" }
        GradientStop { position: 1; color: "#0d2a22" }
    }
    MouseArea { anchors.fill: parent }
    Text {
        objectName: "_statusText"
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    Text {
        objectName: "_timerText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    }
    Row {
        id: players
        spacing: 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
        Column {
            spacing: 10
            Rectangle { width: 150; height: 150; radius: 75; color: Theme.surfaceDim
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 80 } }
            Text { objectName: "_playerNameText"; width: 150; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Row { spacing: 4; anchors.horizontalCenter: parent.horizontalCenter
                  Text { text: "🪙"; font.pixelSize: 22 }
                  Text { objectName: "_playerTokensText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                         Item { objectName: "_playerFlyingTokens"; property var components: ["SingleFlyingTokensComponent"]
                                property string target: "_prizeAmountText"; property string container: "_flyingTokensLayer"; anchors.fill: parent } } }
        }
        Text { text: "VS"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true }
y: 50 }
        Column {
            spacing: 10
            Rectangle { width: 150; height: 150; radius: 75; color: Theme.surfaceDim
                        Text { anchors.centerIn: parent; text: "🤖"; font.pixelSize: 80 } }
            Text { objectName: "_opponentNameText"; width: 150; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Row { spacing: 4; anchors.horizontalCenter: parent.horizontalCenter
                  Text { text: "🪙"; font.pixelSize: 22 }
                  Text { objectName: "_opponentTokensText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                         Item { objectName: "_opponentFlyingTokens"; property var components: ["SingleFlyingTokensComponent"]
                                property string target: "_prizeAmountText"; property string container: "_flyingTokensLayer"; anchors.fill: parent } } }
        }
    }
    Rectangle {
        objectName: "_betInfoPanel"
        width: 300; height: 150; radius: Theme.radiusLarge
        color: "#33000000"
        border { color: Theme.gold; width: 3 }
        anchors { horizontalCenter: parent.horizontalCenter; top: players.bottom; topMargin: 50 }
        Item {
            objectName: "_prizeCanvasGroup"
            property var components: ["OpacityGroup"]
            anchors.fill: parent
        // The label keeps under the amount: the stakes' coins fly in from the players above and
        // land around the amount, never over the label.
        Text { text: "Prize pot"; color: Theme.textOnDarkDim
               anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        Row { spacing: 6
              anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -14 }
              Text { text: "🪙"; font.pixelSize: 40 }
              Text { objectName: "_prizeAmountText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 48; bold: true } } }
        }
    }
    Item {
        objectName: "_bottomPanel"
        width: parent.width; height: 120
        anchors { bottom: parent.bottom; bottomMargin: 60 }
        PillButton {
            objectName: "_exitButton"
            text: "Cancel"
            implicitWidth: 260; implicitHeight: 64
            anchors.centerIn: parent
        }
    }
    // The tokens in flight, above everything.
    Item { objectName: "_flyingTokensLayer"; anchors.fill: parent; z: 10 }
}
