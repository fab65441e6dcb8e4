import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The carrom bets lobby: the player with the token balance, the stake cards (the one in the
// middle is the stake played), the arrows, and play.
Rectangle {
    id: screen
    property var components: ["CarromBetsLobbyScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#1f5f4a" }
        GradientStop { position: 1; color: "#0d2a22" }
    }
    MouseArea { anchors.fill: parent }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        text: "Carrom"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    RoundButton { id: ratings; objectName: "_ratingsButton"; glyph: "🏆"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
    RoundButton {
        objectName: "_dailyRewardButton"
        glyph: "🎁"
        anchors { right: ratings.left; rightMargin: Theme.spacingSmall; top: parent.top; topMargin: Theme.spacing }
        Badge { objectName: "_dailyRewardBadge"; property var components: ["PulseImageComponent"]; anchors { right: parent.right; top: parent.top; margins: -4 } }
    }
    RoundButton {
        objectName: "_dailyTaskButton"
        glyph: "📋"
        z: 2
        anchors { right: ratings.left; rightMargin: Theme.spacingSmall; top: parent.top; topMargin: Theme.spacing }
        Badge { objectName: "_dailyTaskBadge"; anchors { right: parent.right; top: parent.top; margins: -4 } }
    }
    Rectangle {
        id: player
        width: parent.width - 2 * Theme.spacingLarge; height: 72; radius: 36
        color: "#33000000"
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        Text { id: face; text: "🙂"; font.pixelSize: 40; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } }
        Text {
            objectName: "_playerNameText"
            width: 220
            elide: Text.ElideRight
            color: "white"
            anchors { left: face.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Row {
            spacing: 6
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            Text { text: "🪙"; font.pixelSize: 28 }
            Text { objectName: "_tokensText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            RoundButton {
                objectName: "_shopButton"
                glyph: "+"
                width: 44; height: 44
                color: Theme.positive
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    Item {
        objectName: "_slider"
        property var components: ["CarromBetsLobbySlider"]
        width: parent.width; height: 420
        anchors { horizontalCenter: parent.horizontalCenter; top: player.bottom; topMargin: Theme.spacingLarge }
        ListView {
            objectName: "_list"
            property var components: ["CarromBetsOsaListAdapter"]
            anchors { fill: parent; leftMargin: 70; rightMargin: 70 }
            orientation: ListView.Horizontal
            interactive: false
            clip: true
            spacing: 20
            delegate: VListItem {
                id: card
                property var components: ["CarromBetsScrollItemView"]
                width: ListView.view ? ListView.view.width : 0
                height: ListView.view ? ListView.view.height : 0
                Rectangle {
                    objectName: "_button"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    color: "#2e8a6a"
                    border { color: Theme.gold; width: 4 }
                    opacity: enabled ? 1 : 0.85
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    Column {
                        anchors.centerIn: parent
                        spacing: 12
                        Text { text: "🎯"; font.pixelSize: 96; anchors.horizontalCenter: parent.horizontalCenter }
                        Text { text: "Prize"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                               anchors.horizontalCenter: parent.horizontalCenter }
                        Row {
                            spacing: 6
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text { text: "🪙"; font.pixelSize: 34 }
                            Text { objectName: "_prizeText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true } }
                        }
                        Row {
                            spacing: 6
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text { text: "Stake"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                            Text { objectName: "_chargeText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        }
                        Row {
                            spacing: 6
                            anchors.horizontalCenter: parent.horizontalCenter
                            Text { text: "👥"; font.pixelSize: 20 }
                            Text { objectName: "_usersOnlineText"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                        }
                    }
                }
            }
        }
        RoundButton { objectName: "_leftButton"; glyph: "‹"; anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } }
        RoundButton { objectName: "_rightButton"; glyph: "›"; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } }
    }
    // A task done for the first time: everything but the task button waits.
    Item {
        objectName: "_dailyTaskTutorialPanel"
        anchors.fill: parent
        visible: false
        z: 1
        Rectangle { anchors.fill: parent; color: "#b3140626" }
        MouseArea { anchors.fill: parent }
        Text { id: pointer; text: "👆"; font.pixelSize: 56; anchors { right: parent.right; rightMargin: 80; top: parent.top; topMargin: 84 } }
        Rectangle {
            width: parent.width - 80; height: taskHint.implicitHeight + 40
            radius: Theme.radiusMedium
            color: Theme.panel
            anchors { horizontalCenter: parent.horizontalCenter; top: pointer.bottom; topMargin: 12 }
            Text {
                id: taskHint
                width: parent.width - 40
                anchors.centerIn: parent
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: "A task is done! Open your tasks to take its prize."
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    PillButton {
        objectName: "_playButton"
        text: "Play"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 76
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
    }
}
