import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The home screen: the value panels, the profile card, the rating and hall-of-fame buttons, the
// promo slides, the feature buttons with their counters, the competition cards and the play
// buttons. Parts are named after the view's fields.
Rectangle {
    id: root
    property var components: ["LobbyScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }

    // A feature button: the lobby button tile at the feature grid's size. Up to six shown buttons
    // make rows of three large tiles, more make rows of four, so every caption fits whole.
    component FeatureTile: LobbyButtonTile {
        width: features.tileWidth
        height: features.tileHeight
    }

    // ---- Top bar: the value panels and the conversations button
    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.spacingSmall; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        height: 60
        TopPanel {
            objectName: "_topPanel"
            width: parent.width - 62; height: 60
            clip: true
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        }
        Rectangle {
            id: messenger
            objectName: "_messangerButton"
            property var components: ["Button", "LobbyButton"]
            signal clicked()
            width: 54; height: 54; radius: 27
            color: messengerMouse.pressed ? "#66000000" : "#40000000"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            MouseArea { id: messengerMouse; anchors.fill: parent; onClicked: messenger.clicked() }
            VImage { objectName: "_icon"; property var components: ["Image"]; anchors.centerIn: parent; width: 30; height: 30; emoji: "💬" }
            Badge {
                objectName: "_counter"
                property var components: ["Counter"]
                visible: false
                anchors { right: parent.right; top: parent.top; margins: -6 }
                text: "0"
            }
        }
    }

    // ---- Profile card: picture, name, league line and counters
    ProfilePanel {
        id: profile
        objectName: "_profilePanel"
        width: root.width - 2 * Theme.spacingLarge; height: 168
        anchors { horizontalCenter: parent.horizontalCenter; top: topBar.bottom; topMargin: Theme.spacingSmall }
        Row {
            x: 140; y: 56
            spacing: 6
            Text { text: "🏆"; font.pixelSize: 17; anchors.verticalCenter: parent.verticalCenter }
            VText { text: "League level"; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_levelText"; text: "0"; color: Theme.gold; font { pixelSize: Theme.fontSmall; bold: true }
                    anchors.verticalCenter: parent.verticalCenter }
        }
    }

    // ---- Promo slides
    Rectangle {
        id: slides
        anchors { left: parent.left; right: parent.right; top: topButtons.bottom; topMargin: Theme.spacingSmall; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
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

    // ---- Feature buttons and the competition cards, one grid (hidden ones leave no gap). The
    // cards the view's rules show lead the grid; the season-pass card is two tiles wide.
    Flow {
        id: features
        objectName: "_bottomPanel"
        readonly property int shown: {
            let n = 0;
            for (let i = 0; i < children.length; ++i)
                if (children[i].visible) ++n;
            return n;
        }
        readonly property int columns: shown <= 6 ? 3 : 4
        anchors { left: parent.left; right: parent.right; top: slides.bottom; topMargin: Theme.spacing; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        spacing: Theme.spacingSmall
        readonly property real tileWidth: (width - (columns - 1) * spacing) / columns
        // The rows the shown tiles take as the flow wraps them (the season-pass card is two wide).
        readonly property int rows: {
            let r = 0, used = columns;
            for (let i = 0; i < children.length; ++i) {
                const c = children[i];
                if (!c.visible) continue;
                const span = c.objectName === "_vorlPassWidget" ? 2 : 1;
                if (used + span > columns) { ++r; used = 0; }
                used += span;
            }
            return r;
        }
        // The tiles shrink to keep every row above the play buttons.
        readonly property real room: playPanel.y - y - Theme.spacing
        readonly property real tileHeight: Math.max(56, Math.min(columns === 3 ? 116 : 96,
                                                                 (room - Math.max(rows - 1, 0) * spacing) / Math.max(rows, 1)))
        LeagueLobbyWidget { objectName: "_leagueWidget"; width: features.tileWidth; height: features.tileHeight }
        ClubLeagueLobbyWidget { objectName: "_clubLeagueWidget"; width: features.tileWidth; height: features.tileHeight }
        ContestLobbyWidget { objectName: "_contestWidget"; width: features.tileWidth; height: features.tileHeight }
        DatingRoutesLobbyWidget { objectName: "_datingRoutesWidget"; width: features.tileWidth; height: features.tileHeight; visible: false }
        SaveTheGirlLobbyWidget { objectName: "_saveTheGirlWidget"; width: features.tileWidth; height: features.tileHeight; visible: false }
        FeatureTile {
            objectName: "_clanButton"
            icon: "🛡️"; label: "Clan"
            components: ["Button"]
        }
        FeatureTile { objectName: "_tasksButton"; icon: "📋"; label: "Tasks" }
        FeatureTile { objectName: "_albumsButton"; icon: "📒"; label: "Albums" }
        FeatureTile { objectName: "_wheelButton"; icon: "🎡"; label: "Wheel" }
        FeatureTile {
            objectName: "_weddingButton"; icon: "💍"; label: "Wedding"; visible: false
            components: ["Button", "WeddingLobbyButton"]
            Text { objectName: "_heartIcon"; visible: false; text: "❤️"; font.pixelSize: 20; anchors { left: parent.left; top: parent.top; margins: 6 } }
            Text { objectName: "_waitingIcon"; visible: false; text: "⏳"; font.pixelSize: 20; anchors { left: parent.left; top: parent.top; margins: 6 } }
        }
        FeatureTile {
            objectName: "_inventoryButton"; icon: "🎒"; label: "Inventory"
            components: ["Button", "InventoryLobbyButton"]
        }
        FeatureTile { objectName: "_guestButton"; icon: "👀"; label: "Guests"; visible: false }
        FeatureTile {
            objectName: "_vipButton"; icon: "👑"; label: "VIP"; visible: false; stickerText: "SALE"
            components: ["Button", "VipLobbyButton"]
        }
        FeatureTile {
            objectName: "_contactsButton"; icon: "👥"; label: "Contacts"; visible: false
            components: ["Button", "ContactsLobbyButton"]
        }
        FeatureTile { objectName: "_freeMentorsButton"; icon: "🧑‍🏫"; label: "Mentors"; visible: false }
        FeatureTile { objectName: "_mastersButton"; icon: "🎓"; label: "Masters"; visible: false }
        FeatureTile {
            objectName: "_relationsButton"; icon: "💘"; label: "Relations"; visible: false
            iconComponents: ["Image", "DisableButtonComponent"]
        }
        VorlPassLobbyWidget { objectName: "_vorlPassWidget"; width: 2 * features.tileWidth + features.spacing; height: features.tileHeight }
    }
    Item { objectName: "_tasksButtonCanvas"; width: 1; height: 1 }
    Item { objectName: "_vipSystemBadgePanel"; visible: false; width: 1; height: 1 }
    Item { objectName: "_giftsShopPlaceholder"; anchors.centerIn: parent; width: 1; height: 1 }

    // ---- Rating, hall-of-fame and relations buttons over the slides (declared after the
    // feature buttons, whose names come first when parts are looked up)
    LobbyTopPanelButtonsPanel {
        id: topButtons
        objectName: "_lobbyTopPanelButtonsPanel"
        buttonHeight: 52
        anchors { horizontalCenter: parent.horizontalCenter; top: profile.bottom; topMargin: Theme.spacingSmall }
    }

    // ---- Play buttons: the main one narrows when voice rooms or truth-or-dare stand beside it
    Row {
        id: playPanel
        objectName: "_playButtonsPanel"
        property var components: ["LobbyPlayButtonsPanel"]
        readonly property int extras: (speakers.visible ? 1 : 0) + (tod.visible ? 1 : 0) + (miniGames.visible ? 1 : 0)
        spacing: Theme.spacingSmall
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bottomPanel.top; bottomMargin: 14 }
        PillButton {
            objectName: "_vorlRoomButton"
            width: playPanel.extras === 0 ? 320 : (playPanel.extras === 1 ? 300 : 236); height: 66
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { objectName: "_vorlRoomButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -3; color: "white"
                    wrapMode: Text.NoWrap; text: "Play"; font { pixelSize: Theme.fontBody + 4; bold: true } }
        }
        PillButton {
            id: speakers
            objectName: "_speakersRoomButton"
            visible: false
            width: playPanel.extras === 1 ? 176 : 120; height: 66
            baseColor: "#8f5bd6"; edgeColor: "#6b3fb0"
            VText { objectName: "_speakersRoomButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                    width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                    wrapMode: Text.NoWrap; text: "Voice rooms"; font { pixelSize: Theme.fontSmall; bold: true } }
        }
        PillButton {
            id: tod
            objectName: "_toDButton"
            visible: false
            width: playPanel.extras === 1 ? 176 : 120; height: 66
            baseColor: Theme.accent; edgeColor: Theme.accentDark
            VText { objectName: "_toDButtonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                    width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                    wrapMode: Text.NoWrap; text: "Truth Or Dare"; font { pixelSize: Theme.fontSmall; bold: true } }
            Item { objectName: "_toDButtonHintPoint"; anchors.centerIn: parent; width: 1; height: 1 }
        }
        PillButton {
            id: miniGames
            objectName: "_miniGamesButton"
            visible: false
            width: playPanel.extras === 1 ? 176 : 120; height: 66
            baseColor: "#2e8a6a"; edgeColor: "#1f5f4a"
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                    width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                    wrapMode: Text.NoWrap; text: "🎯 Games"; font { pixelSize: Theme.fontSmall; bold: true } }
        }
    }

    // ---- Tab bar
    Rectangle {
        id: bottomPanel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 72
        radius: Theme.radiusLarge
        color: "white"
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: parent.radius; color: "white" }
        // Each tab is a button the view binds (Home is the lobby itself).
        component BarTab: Item {
            id: tab
            property string icon
            property string label
            property bool current: false
            property var components: ["Button"]
            width: 80; height: 64
            Column {
                anchors.centerIn: parent
                spacing: 4
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: tab.icon; font.pixelSize: 22 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: tab.label
                       color: tab.current ? Theme.accent : Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: 13 } }
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 6
            BarTab { objectName: "_homeTab"; icon: "🏠"; label: "Home"; current: true }
            BarTab { objectName: "_messagesTab"; icon: "💬"; label: "Messages" }
            BarTab { objectName: "_guestsTab"; icon: "👀"; label: "Guests" }
            BarTab { objectName: "_profileTab"; icon: "👤"; label: "Profile" }
        }
    }

    // ---- Hint bubbles of the lobby hints and the VIP hints, and the tutorial lock
    component HintBubble: Rectangle {
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 280; height: 100
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle {
            objectName: "_arrow"
            width: 22; height: 22; rotation: 45
            color: Theme.panel
            x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5
        }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            text: ""
        }
    }
    HintBubble { objectName: "_hint" }
    HintBubble { objectName: "_hintWithImages" }
    Item { objectName: "_tutorialLockPanel"; property var components: ["LobbyTutorialLockPanel"]; visible: false; anchors.fill: parent }
}
