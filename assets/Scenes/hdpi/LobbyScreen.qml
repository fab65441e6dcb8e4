import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The home screen: the top bar with the coin balance and league, the profile card, the promo
// slides, the feature buttons with their counters, the play buttons and the bottom widgets.
// Slots named after the view's fields (_topPanel, _profilePanel, _bottomPanel, ...) take the
// panels' own prefabs; until then they hold the plain look below.
Rectangle {
    id: root
    property var components: ["LobbyScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }

    // A feature button: emoji icon, caption, count bubble, "new" sticker and timer line.
    component LobbyTile: Rectangle {
        id: tile
        property alias icon: iconText.text
        property alias caption: captionText.text
        property var components: ["Button"]
        signal clicked()
        width: (root.width - 2 * Theme.spacingLarge - 3 * Theme.spacingSmall) / 4
        height: 92
        radius: Theme.radiusMedium
        color: mouse.pressed ? Theme.surfaceDim : "#33ffffff"
        Text { id: iconText; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
               font.pixelSize: 34 }
        Text { id: captionText; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
        Rectangle {
            objectName: "_counterBadge"
            visible: false
            width: Math.max(30, counterText.implicitWidth + 14); height: 30; radius: 15
            color: Theme.accent; border { color: "white"; width: 2 }
            anchors { right: parent.right; top: parent.top; margins: -6 }
            Text { id: counterText; objectName: "_counter"; anchors.centerIn: parent; text: ""; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
        }
        Rectangle {
            objectName: "_sticker"
            visible: false
            width: 52; height: 26; radius: 13; color: Theme.gold
            anchors { left: parent.left; top: parent.top; margins: -6 }
            Text { anchors.centerIn: parent; text: "NEW"; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
        }
        Text { objectName: "_timer"; visible: false; text: "⏳"; font.pixelSize: 18
               anchors { right: parent.right; bottom: parent.bottom; margins: 8 } }
        MouseArea { id: mouse; anchors.fill: parent; onClicked: tile.clicked() }
    }

    // ---- Top bar
    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        height: 56
        Rectangle {
            objectName: "_settingsButton"
            property var components: ["Button"]
            signal clicked()
            width: 52; height: 52; radius: 26; color: "#33000000"
            Text { anchors.centerIn: parent; text: "⚙️"; font.pixelSize: 26 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        TopPanel {
            objectName: "_topPanel"
            width: parent.width - 2 * 62; height: 56
            clip: true
            anchors { left: parent.left; leftMargin: 58; verticalCenter: parent.verticalCenter }
        }
        Rectangle {
            objectName: "_messangerButton"
            property var components: ["Button"]
            signal clicked()
            width: 52; height: 52; radius: 26; color: "#33000000"
            anchors.right: parent.right
            Text { anchors.centerIn: parent; text: "💬"; font.pixelSize: 26 }
            Rectangle {
                objectName: "_counterBadge"
                visible: false
                width: Math.max(26, msgCount.implicitWidth + 12); height: 26; radius: 13
                color: Theme.accent; border { color: "white"; width: 2 }
                anchors { right: parent.right; top: parent.top; margins: -4 }
                Text { id: msgCount; objectName: "_counter"; anchors.centerIn: parent; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // ---- Profile card
    Item {
        id: profile
        objectName: "_profilePanel"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; topMargin: 16; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        height: 108
        Rectangle {
            id: avatarBack
            width: 100; height: 100; radius: Theme.radiusMedium
            color: "#ff9ad5"; border { color: Theme.gold; width: 4 }
            anchors.verticalCenter: parent.verticalCenter
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 56 }
            PlayerIcon { objectName: "_playerIcon"; anchors.fill: parent; anchors.margins: -10 }
            Rectangle {
                objectName: "_profileButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Column {
            spacing: 6
            anchors { left: avatarBack.right; leftMargin: Theme.spacingLarge; right: parent.right; verticalCenter: parent.verticalCenter }
            VText { objectName: "_nameText"; width: parent.width; text: ""; elide: Text.ElideRight; color: Theme.textOnDark
                    font { pixelSize: Theme.fontTitle + 4; bold: true } }
            Row {
                spacing: 6
                Text { text: "⭐"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                VText { text: "Level"; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontBody; anchors.verticalCenter: parent.verticalCenter }
                VText { objectName: "_levelText"; text: "0"; color: Theme.gold; font { pixelSize: Theme.fontBody; bold: true }
                        anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    // ---- Promo slides
    Rectangle {
        id: slides
        anchors { left: parent.left; right: parent.right; top: profile.bottom; topMargin: 14; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        height: 112
        radius: Theme.radiusLarge
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#ffa351" }
            GradientStop { position: 1; color: "#ff3d77" }
        }
        VText { text: "Vorl Pass"; color: "white"; anchors { left: parent.left; top: parent.top; leftMargin: 20; topMargin: 14 }
                font { pixelSize: Theme.fontBody + 2; bold: true } }
        VText { text: "Rewards for every vorl"; color: "#fff3e6"; font.pixelSize: Theme.fontSmall - 2
                anchors { left: parent.left; top: parent.top; leftMargin: 20; topMargin: 50 } }
        Rectangle { width: 200; height: 12; radius: 6; color: "#55ffffff"; anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
                    Rectangle { width: 140; height: parent.height; radius: 6; color: "#ffe08a" } }
        Text { text: "🎟️"; font.pixelSize: 54; anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter } }
        // The promo slides the server sends cover the card above once they arrive.
        SaleSlidesScroll { objectName: "_saleSlidesScroll"; anchors.fill: parent }
    }

    // ---- Feature buttons (hidden ones leave no gap)
    Flow {
        id: features
        anchors { left: parent.left; right: parent.right; top: slides.bottom; topMargin: 16; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingSmall
        LobbyTile { objectName: "_clanButton"; icon: "🛡️"; caption: "Clan" }
        LobbyTile { objectName: "_tasksButton"; icon: "📋"; caption: "Tasks" }
        LobbyTile { objectName: "_albumsButton"; icon: "📒"; caption: "Albums" }
        LobbyTile { objectName: "_wheelButton"; icon: "🎡"; caption: "Wheel" }
        LobbyTile { objectName: "_weddingButton"; icon: "💍"; caption: "Wedding"; visible: false }
        LobbyTile { objectName: "_inventoryButton"; icon: "🎒"; caption: "Inventory" }
        LobbyTile { objectName: "_guestButton"; icon: "👀"; caption: "Guests"; visible: false }
        LobbyTile { objectName: "_vipButton"; icon: "👑"; caption: "VIP"; visible: false }
        LobbyTile { objectName: "_contactsButton"; icon: "💞"; caption: "Contacts"; visible: false }
        LobbyTile { objectName: "_freeMentorsButton"; icon: "🧑‍🏫"; caption: "Mentors"; visible: false }
        LobbyTile { objectName: "_mastersButton"; icon: "🎓"; caption: "Masters"; visible: false }
        LobbyTile { objectName: "_relationsButton"; icon: "💘"; caption: "Relations"; visible: false }
    }
    Item { objectName: "_tasksButtonCanvas"; width: 1; height: 1 }
    Item { objectName: "_vipSystemBadgePanel"; visible: false; width: 1; height: 1 }
    Item { objectName: "_giftsShopPlaceholder"; anchors.centerIn: parent; width: 1; height: 1 }

    // ---- Play buttons
    Column {
        id: playPanel
        objectName: "_playButtonsPanel"
        property var components: ["LobbyPlayButtonsPanel"]
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bottomPanel.top; bottomMargin: 16 }
        PillButton {
            objectName: "_vorlRoomButton"
            width: 300; height: 68
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { objectName: "_vorlRoomButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; color: "white"
                    wrapMode: Text.NoWrap; text: "Play"; font { pixelSize: Theme.fontBody + 4; bold: true } }
        }
        Row {
            spacing: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            PillButton {
                objectName: "_speakersRoomButton"
                visible: false
                width: 180; height: 46
                baseColor: "#8f5bd6"; edgeColor: "#6b3fb0"
                VText { objectName: "_speakersRoomButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                        wrapMode: Text.NoWrap; text: "Voice rooms"; font.bold: true }
            }
            PillButton {
                objectName: "_toDButton"
                visible: false
                width: 180; height: 46
                baseColor: Theme.accent; edgeColor: Theme.accentDark
                VText { objectName: "_toDButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                        wrapMode: Text.NoWrap; text: "Truth Or Dare"; font.bold: true }
                Item { objectName: "_toDButtonHintPoint"; anchors.centerIn: parent; width: 1; height: 1 }
            }
        }
    }

    // ---- Bottom widgets: the competition cards and the season pass, shown by the view's rules
    Row {
        objectName: "_bottomPanel"
        spacing: Theme.spacingSmall
        anchors { horizontalCenter: parent.horizontalCenter; bottom: playPanel.top; bottomMargin: 14 }
        LeagueLobbyWidget { objectName: "_leagueWidget"; width: 116; height: 122 }
        ClubLeagueLobbyWidget { objectName: "_clubLeagueWidget"; width: 116; height: 122 }
        ContestLobbyWidget { objectName: "_contestWidget"; width: 116; height: 122 }
        VorlPassLobbyWidget { objectName: "_vorlPassWidget"; width: 258; height: 96 }
    }

    // ---- Tab bar
    Rectangle {
        id: bottomPanel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 72
        radius: Theme.radiusLarge
        color: "white"
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.radius; color: "white" }
        Row {
            anchors.centerIn: parent
            spacing: 46
            Repeater {
                model: [["🏠", "Home"], ["💬", "Messages"], ["👀", "Guests"], ["👤", "Profile"]]
                Column {
                    spacing: 4
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[0]; font.pixelSize: 22 }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[1]
                           color: index === 0 ? Theme.accent : Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: 13 } }
                }
            }
        }
    }
}
