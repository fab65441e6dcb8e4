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
    Item { id: back; width: 56; height: 56; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        text: "Carrom"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item { id: ratings; width: 0; height: 56; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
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
        objectName: "_playerPanel"
        property var components: ["CarromPlayerPanel"]
        width: parent.width - 2 * Theme.spacingLarge; height: 72; radius: 36
        color: "#33000000"
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        Rectangle {
            id: face
            width: 56; height: 56; radius: 28
            clip: true
            color: "#f6e58d"
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 36 }
            Image {
                objectName: "_playerAvatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
        }
        Row {
            objectName: "_nameWithIcons"
            property var components: ["NameWithIcons"]
            spacing: 4
            width: 220
            anchors { left: face.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 24; height: 24; visible: false }
            Text {
                objectName: "_nameText"
                width: Math.min(implicitWidth, parent.width - 4)
                elide: Text.ElideRight
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 24; height: 24; visible: false }
        }
        Row {
            spacing: 6
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            Text { text: "🪙"; font.pixelSize: 28 }
            Text { objectName: "_tokensAmount"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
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
                    // The stake's own colour, when the server gives one.
                    Rectangle {
                        objectName: "_background"
                        property var components: ["Image"]
                        anchors { fill: parent; margins: 4 }
                        radius: Theme.radiusLarge - 4
                        color: "#2e8a6a"
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: 12
                        Item {
                            objectName: "_betLogo"
                            property var components: ["RemoteImageWithColoredBg"]
                            width: 120; height: 120
                            anchors.horizontalCenter: parent.horizontalCenter
                            Rectangle {
                                objectName: "_bgImage"
                                property var components: ["Image"]
                                anchors.fill: parent; radius: 60
                                color: "#3fae86"
                            }
                            Text { text: "🎯"; font.pixelSize: 88; anchors.centerIn: parent }
                            Image {
                                objectName: "_logoImage"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                            }
                        }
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
        Text { objectName: "_hand"; text: "👆"; font.pixelSize: 56; x: parent.width - 140; y: 84 }
        Rectangle {
            width: parent.width - 80; height: taskHint.implicitHeight + 40
            radius: Theme.radiusMedium
            color: Theme.panel
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
            Text {
                id: taskHint
                objectName: "_hintText"
                width: parent.width - 40
                anchors.centerIn: parent
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    // The current task asks for a carrom win: a hand by the task button.
    Text {
        objectName: "_handHint"
        visible: false
        text: "👈"
        font.pixelSize: 40
        anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 90 }
    }
    // Back, play and the ratings.
    Item {
        objectName: "_bottomPanel"
        property var components: ["BetsLobbyBottomPanel"]
        width: parent.width; height: 96
        anchors { bottom: parent.bottom; bottomMargin: 80 }
        RoundButton { objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; leftMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter } }
        PillButton {
            objectName: "_playButton"
            text: "Play"
            baseColor: Theme.positive
            edgeColor: Theme.positiveDark
            implicitWidth: 320; implicitHeight: 76
            anchors.centerIn: parent
        }
        RoundButton { objectName: "_ratingsButton"; glyph: "🏆"; anchors { right: parent.right; rightMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter } }
        Rectangle {
            objectName: "_ratingsHint"
            visible: false
            width: 120; height: 36; radius: 18
            color: Theme.panel
            anchors { right: parent.right; rightMargin: Theme.spacingLarge - 24; bottom: parent.top }
            Text { anchors.centerIn: parent; text: "Ratings"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
}
