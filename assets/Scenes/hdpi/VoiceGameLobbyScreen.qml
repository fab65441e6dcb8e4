import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The voice game's lobby: Explore (the hashtag filter and the hot rooms), All (the popular and the
// recommended rooms) and Related (the own room, the recent rooms and those the player follows),
// each list paging as it nears its end.
ListScreenFrame {
    property var components: ["VoiceGameLobbyScreenView"]
    title: "Voice game"
    Item {
    objectName: "_homePanel"
    property var components: ["VoiceGameLobbyHomePanel"]
    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; bottomMargin: Theme.spacingSmall }
    // The competitions: league points, the clan league's score, the event currency.
    component StatPanel: Rectangle {
        id: statPanel
        property alias glyph: statGlyph.text
        signal clicked()
        width: (parent.width - 2 * Theme.spacingSmall) / 3; height: 64
        radius: Theme.radiusMedium
        color: Theme.surface
        MouseArea { anchors.fill: parent; onClicked: statPanel.clicked() }
        Rectangle { objectName: "_disabledPanelBack"; property var components: ["Image"]; anchors.fill: parent; radius: parent.radius; color: "#4a2370"; opacity: 0.6 }
        Text { id: statGlyph; objectName: "_enabledIcon"; font.pixelSize: 30; anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } }
        Text { objectName: "_disabledIcon"; visible: false; text: "🔒"; font.pixelSize: 26; anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } }
        Column {
            anchors { left: statGlyph.right; leftMargin: 6; right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            Text { objectName: "_valueText"; text: "0"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text {
                objectName: "_timer"
                property var components: ["TimerEx"]
                visible: false
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
            Text {
                objectName: "_statusText"
                visible: false
                textFormat: Text.PlainText
                elide: Text.ElideRight
                width: parent.width
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        Rectangle {
            objectName: "_x2Icon"
            visible: false
            width: 36; height: 24; radius: 12; color: Theme.accent
            anchors { right: parent.right; top: parent.top; margins: -4 }
            Text { anchors.centerIn: parent; text: "x2"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
    }
    Row {
        id: topBar
        objectName: "_topPanel"
        property var components: ["VoiceGameTopPanel"]
        width: parent.width
        spacing: Theme.spacingSmall
        StatPanel { objectName: "_leaguePanel"; property var components: ["Button", "VoiceGameLeagueStatPanel"]; glyph: "🏆" }
        StatPanel { objectName: "_clubLeaguePanel"; property var components: ["Button", "VoiceGameClubLeagueStatPanel"]; glyph: "🛡️" }
        StatPanel {
            objectName: "_eventContestPanel"
            property var components: ["Button", "VoiceGameEventContestStatPanel"]
            glyph: ""
            Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]; width: 30; height: 30; x: 8; anchors.verticalCenter: parent.verticalCenter; fillMode: Image.PreserveAspectFit }
        }
    }
    // The player's coins, at the right of the lobby's title; a press opens the bank.
    Rectangle {
        objectName: "_coinsPanel"
        property var components: ["CoinsPanel"]
        width: coinsRow.implicitWidth + 24; height: 52; radius: 26
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.spacing + 2 }
        color: Theme.surface
        Item {
            id: coins
            objectName: "_coinsButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: coins.clicked() }
        }
        Row {
            id: coinsRow
            anchors.centerIn: parent
            spacing: 6
            Text { text: "🪙"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
            Text { objectName: "_valueText"; text: "0"; color: Theme.textOnDark; anchors.verticalCenter: parent.verticalCenter; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Row {
        id: tabs
        objectName: "_topTabsPanel"
        property var components: ["VoiceGameLobbyTopTabsPanel"]
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: topBar.bottom; topMargin: Theme.spacingSmall }
        PillButton { objectName: "_exploreTabButton"; text: "Explore"; implicitWidth: 118; implicitHeight: 52 }
        PillButton { objectName: "_allTabButton"; text: "All"; implicitWidth: 118; implicitHeight: 52 }
        PillButton { objectName: "_relatedTabButton"; text: "Related"; implicitWidth: 118; implicitHeight: 52 }
        PillButton { objectName: "_tasksButton"; text: "Tasks"; implicitWidth: 118; implicitHeight: 52 }
    }
    component RoomList: ListView {
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: Component {
            VListItem {
                property var components: ["VoiceGameRoomItemView"]
                width: ListView.view ? ListView.view.width : 0
                height: 92
                Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
                // The microphone stands in until the room's picture has come.
                Item {
                    id: micIcon
                    width: 56; height: 56
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    Text { anchors.centerIn: parent; text: "🎙️"; font.pixelSize: 36 }
                    Image {
                        objectName: "_remoteRawImage"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Column {
                    anchors { left: micIcon.right; leftMargin: 16; right: enter.left; rightMargin: 10
                              verticalCenter: parent.verticalCenter }
                    spacing: 4
                    Text {
                        objectName: "_title"
                        width: parent.width
                        elide: Text.ElideRight
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Row {
                        spacing: 6
                        Text { text: "👥"; font.pixelSize: 18 }
                        Text {
                            objectName: "_userCount"
                            textFormat: Text.PlainText
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                        }
                        // The room's first hashtag.
                        Rectangle {
                            objectName: "_hashTagItemView"
                            property var components: ["HashTagLineItemView"]
                            visible: false
                            width: hashTagText.width + 16; height: 24; radius: 12
                            color: "transparent"
                            Rectangle {
                                objectName: "_stateImage"
                                property var components: ["Image"]
                                anchors.fill: parent; radius: parent.radius
                                color: Theme.accent
                            }
                            Text {
                                id: hashTagText
                                objectName: "_hashTagText"
                                width: Math.min(implicitWidth, 140)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                color: Theme.textOnDark
                                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
                            }
                        }
                    }
                }
                PillButton {
                    id: enter
                    objectName: "_button"
                    text: "Enter"
                    implicitWidth: 130; implicitHeight: 52
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
    // A room list with its spinner while its first page loads and its stub when it has no rooms.
    component RoomListPanel: Item {
        property alias gridName: grid.objectName
        property var components: ["VoiceGameRoomListAdapter"]
        RoomList {
            id: grid
            property var components: ["VoiceGameRoomGridAdapter"]
            anchors.fill: parent
        }
        Text {
            objectName: "_loadingSpinner"
            visible: false
            anchors.centerIn: parent
            text: "⏳"
            font.pixelSize: 36
        }
        VText {
            objectName: "_emptyStubPanel"
            visible: false
            anchors.centerIn: parent
            text: "No rooms here yet"
            color: Theme.textOnDark
        }
    }
    // Two pages of a tab, named by their buttons above them.
    component PageButtons: Row {
        property alias firstName: first.objectName
        property alias secondName: second.objectName
        property alias firstText: first.text
        property alias secondText: second.text
        spacing: Theme.spacingSmall
        anchors.horizontalCenter: parent.horizontalCenter
        PillButton { id: first; implicitWidth: 200; implicitHeight: 46 }
        PillButton { id: second; implicitWidth: 200; implicitHeight: 46; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
    }
    Item {
        objectName: "_exploreTab"
        property var components: ["VoiceGameLobbyExploreTab"]
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        // The competitions' cards and the rating winners.
        component RewardCard: Rectangle {
            id: card
            signal clicked()
            property alias glyph: cardGlyph.text
            width: (parent.width - 2 * Theme.spacingSmall) / 3; height: parent.height
            radius: Theme.radiusMedium
            color: Theme.surface
            MouseArea { anchors.fill: parent; onClicked: card.clicked() }
            Rectangle { objectName: "_backgroundImage"; property var components: ["Image"]; anchors.fill: parent; radius: parent.radius; color: "#4a2370" }
            Item {
                objectName: "_disabledMaterialElements"
                anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
                width: 56; height: 56
                Text { id: cardGlyph; anchors.centerIn: parent; font.pixelSize: 40 }
                Image { objectName: "_remoteIcon"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            Text {
                objectName: "_titleText"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                anchors { left: parent.left; right: parent.right; margins: 6; top: parent.top; topMargin: 66 }
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            Text {
                objectName: "_timer"
                property var components: ["TimerEx"]
                visible: false
                horizontalAlignment: Text.AlignHCenter
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
            Rectangle {
                objectName: "_statusBackImage"
                property var components: ["Image"]
                visible: false
                radius: 10; height: 26
                anchors { left: parent.left; right: parent.right; margins: 8; bottom: parent.bottom; bottomMargin: 6 }
                Text {
                    objectName: "_statusText"
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#2a1540"
                    font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                }
            }
            Rectangle {
                objectName: "_x2Icon"
                visible: false
                width: 36; height: 24; radius: 12; color: Theme.accent
                anchors { right: parent.right; top: parent.top; margins: 4 }
                Text { anchors.centerIn: parent; text: "x2"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
            }
        }
        component RatingPhoto: Item {
            property var components: ["VoiceGameRatingLobbyTopAvatarView"]
            width: 40; height: 40
            Rectangle { anchors.fill: parent; radius: 20; color: Theme.surfaceDim; border.color: "#ffd54a"; border.width: 2 }
            Image { objectName: "_photo"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent; anchors.margins: 3 }
        }
        // One rating top's winners of the day, the week and the month.
        component RatingLine: Item {
            property alias caption: lineCaption.text
            property var components: ["VoiceGameRatingLobbyTopLineView"]
            anchors.fill: parent
            visible: false
            clip: true
            Item {
                objectName: "_animatedContainer"
                width: 102; height: 52; x: 12; y: 36
                Row {
                    spacing: -10
                    RatingPhoto { objectName: "_dayWinner" }
                    RatingPhoto { objectName: "_weekWinner" }
                    RatingPhoto { objectName: "_monthWinner" }
                }
            }
            Text {
                objectName: "_animatedImage"
                id: lineCaption
                x: -14; y: 6
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: 22 }
            }
        }
        Row {
            id: lobbyWidgets
            objectName: "_widgetsPanel"
            property var components: ["VoiceGameLobbyWidgetsPanel"]
            width: parent.width; height: 124
            spacing: Theme.spacingSmall
            RewardCard { objectName: "_leagueWidget"; property var components: ["Button", "VoiceGameLobbyLeagueWidget"]; glyph: "🏆" }
            RewardCard {
                objectName: "_clubWidget"
                property var components: ["Button", "VoiceGameLobbyClubWidget"]
                glyph: ""
                Text { objectName: "_clanSearchImage"; visible: false; text: "🔍"; font.pixelSize: 40; anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter } }
            }
            Rectangle {
                objectName: "_ratingWidget"
                property var components: ["Button", "VoiceGameLobbyRatingWidget"]
                signal clicked()
                width: (parent.width - 2 * Theme.spacingSmall) / 3; height: parent.height
                radius: Theme.radiusMedium
                color: "#3b1f63"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Text {
                    text: "Ratings"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                RatingLine { objectName: "_sendGiftLine"; caption: "🎁" }
                RatingLine { objectName: "_receiveGiftLine"; caption: "💝" }
                RatingLine { objectName: "_purchaseCoinsLine"; caption: "🪙" }
            }
        }
        Item {
            id: hotTags
            objectName: "_hashTagPanel"
            property var components: ["VoiceGameHashTagPanel"]
            anchors { top: lobbyWidgets.bottom; topMargin: Theme.spacingSmall }
            width: parent.width; height: 56
            property Component _toggleTemplate: Component {
                Rectangle {
                    id: toggle
                    property bool checked: false
                    property var components: ["Toggle", "VoiceGameHashTagToggleView"]
                    width: toggleText.width + 32; height: 48; radius: 24
                    color: checked ? Theme.accent : Theme.surfaceDim
                    Text {
                        id: toggleText
                        objectName: "_hashTagText"
                        // A configured name of any length stays within its pill.
                        width: Math.min(implicitWidth, 240)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: toggle.checked = !toggle.checked }
                }
            }
            Flow {
                objectName: "_tagsContent"
                anchors.fill: parent
                spacing: Theme.spacingSmall
            }
        }
        RoomListPanel {
            objectName: "_hotRoomList"
            gridName: "_hotGridAdapter"
            anchors { left: parent.left; right: parent.right; top: hotTags.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
        }
    }
    Item {
        objectName: "_allTab"
        property var components: ["VoiceGameLobbyAllTab"]
        visible: false
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        // The promotions, turning by themselves.
        Item {
            id: slider
            objectName: "_slider"
            property var components: ["VoiceGameLobbySlider"]
            width: parent.width; height: 120
            property Component _itemTemplate: Component {
                Rectangle {
                    id: slide
                    property var components: ["Button", "VoiceGameLobbySlideItem"]
                    signal clicked()
                    width: 400; height: 120
                    radius: Theme.radiusMedium
                    color: Theme.surfaceRaised
                    clip: true
                    MouseArea { anchors.fill: parent; onClicked: slide.clicked() }
                    Image {
                        objectName: "_backgroundImage"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                    }
                    Text {
                        id: slideTitle
                        objectName: "_title"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        width: parent.width - 140
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                    }
                    // The slide's colours over the title, top to bottom, when it has them.
                    Item {
                        id: titleGradient
                        objectName: "_titleGradient"
                        property var components: ["UiGradient"]
                        property var gradientStops: []
                        property bool gradientVertical: true
                        anchors.fill: slideTitle
                        visible: gradientStops.length > 1 && slideTitle.visible
                        LinearGradient {
                            anchors.fill: parent
                            source: slideTitle
                            start: Qt.point(0, 0)
                            end: Qt.point(0, height)
                            gradient: Gradient {
                                GradientStop { position: 0; color: titleGradient.gradientStops.length > 1 ? titleGradient.gradientStops[0].color : "white" }
                                GradientStop { position: 1; color: titleGradient.gradientStops.length > 1 ? titleGradient.gradientStops[titleGradient.gradientStops.length - 1].color : "white" }
                            }
                        }
                    }
                    Rectangle {
                        width: 96; height: 56; radius: 28; color: Theme.accent
                        visible: salePercent.text.length > 0
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        Text {
                            id: salePercent
                            objectName: "_salePercentText"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                    }
                }
            }
            Flickable {
                objectName: "_pager"
                property var components: ["HorizontalPager"]
                anchors.fill: parent
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                contentHeight: height
            }
        }
        PageButtons {
            id: allPages
            anchors.top: slider.bottom
            anchors.topMargin: Theme.spacingSmall
            firstName: "_popularPageButton"; firstText: "Popular"
            secondName: "_recommendedPageButton"; secondText: "Recommended"
        }
        Flickable {
            id: allPager
            objectName: "_allPager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: allPages.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 2
            contentHeight: height
            RoomListPanel {
                objectName: "_popularRoomList"
                gridName: "_popularGridAdapter"
                x: 0; width: allPager.width; height: allPager.height
            }
            RoomListPanel {
                objectName: "_recommendedRoomList"
                gridName: "_recommendedGridAdapter"
                x: allPager.width; width: allPager.width; height: allPager.height
            }
        }
    }
    Item {
        objectName: "_relatedTab"
        property var components: ["VoiceGameLobbyRelatedTab"]
        visible: false
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        Rectangle {
            id: myRoom
            objectName: "_myRoom"
            property var components: ["VoiceGameMyRoom"]
            width: parent.width; height: 84
            radius: Theme.radiusMedium
            color: Theme.surface
            // The room's picture, or the player's photo before there is a room.
            Rectangle {
                id: myRoomPicture
                width: 64; height: 64; radius: 32
                color: Theme.surfaceDim
                clip: true
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                Text { anchors.centerIn: parent; text: "🎙"; font.pixelSize: 30 }
                Image {
                    objectName: "_remoteRawImage"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
            }
            Text {
                objectName: "_title"
                textFormat: Text.PlainText
                anchors { left: myRoomPicture.right; leftMargin: 14; right: myRoomButton.left; rightMargin: 10; verticalCenter: parent.verticalCenter; verticalCenterOffset: -12 }
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Row {
                spacing: 4
                anchors { left: myRoomPicture.right; leftMargin: 14; verticalCenter: parent.verticalCenter; verticalCenterOffset: 16 }
                Text { text: "👥"; font.pixelSize: 16 }
                Text {
                    objectName: "_usersCountText"
                    text: "0"
                    color: Theme.textOnDarkDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
            PillButton {
                id: myRoomButton
                objectName: "_myRoomButton"
                text: "Open"
                implicitWidth: 160; implicitHeight: 52
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            }
        }
        PageButtons {
            id: relatedPages
            anchors.top: myRoom.bottom
            anchors.topMargin: Theme.spacing
            firstName: "_recentPageButton"; firstText: "Recent"
            secondName: "_followingPageButton"; secondText: "Following"
        }
        Flickable {
            id: relatedPager
            objectName: "_relatedPager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: relatedPages.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 2
            contentHeight: height
            RoomListPanel {
                objectName: "_recentRoomList"
                gridName: "_recentGridAdapter"
                x: 0; width: relatedPager.width; height: relatedPager.height
            }
            RoomListPanel {
                objectName: "_followingRoomList"
                gridName: "_followingGridAdapter"
                x: relatedPager.width; width: relatedPager.width; height: relatedPager.height
            }
        }
    }
    }
    // The room games: the bottle game plays, the others are coming.
    component GameCenterEntry: Rectangle {
        property alias title: gameTitle.text
        property alias glyph: gameGlyph.text
        property var components: ["Button", "VoiceGameGameCenterButton"]
        signal clicked()
        width: parent.width; height: 120
        radius: Theme.radiusMedium
        color: Theme.surface
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        Text { id: gameGlyph; font.pixelSize: 56; anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter } }
        Text {
            id: gameTitle
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            anchors { left: gameGlyph.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
        }
        Rectangle {
            objectName: "_playButton"
            width: 130; height: 52; radius: 26; color: Theme.accent
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "Play"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Text {
            objectName: "_comingSoon"
            text: "Coming soon"
            color: Theme.textOnDark
            opacity: 0.7
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; italic: true }
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        }
    }
    Column {
        objectName: "_gameCenter"
        property var components: ["VoiceGameGameCenterPanel"]
        visible: false
        spacing: Theme.spacing
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
        GameCenterEntry { objectName: "_bottleButton"; title: "Spin the bottle"; glyph: "🍾" }
        GameCenterEntry { objectName: "_carromButton"; title: "Carrom"; glyph: "🎯" }
        GameCenterEntry { objectName: "_ludoButton"; title: "Ludo"; glyph: "🎲" }
    }
    // The Profile tab: the player, the guests, the season pass and VIP, and six feature buttons.
    component ProfileLabel: Text {
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    component ProfileButton: Rectangle {
        property alias caption: profileCaption.text
        property alias glyph: profileGlyph.text
        property var components: ["Button"]
        signal clicked()
        width: (parent.width - 2 * Theme.spacingSmall) / 3; height: 150
        radius: Theme.radiusMedium
        color: Theme.surface
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        Text { id: profileGlyph; font.pixelSize: 40; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } }
        ProfileLabel { id: profileCaption; font.bold: true; anchors { horizontalCenter: parent.horizontalCenter; top: profileGlyph.bottom; topMargin: 4 } }
    }
    Column {
        objectName: "_profilePanel"
        property var components: ["VoiceGameLobbyProfilePanel"]
        visible: false
        spacing: Theme.spacing
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; margins: Theme.spacing }
        Rectangle {
            objectName: "_profileInfo"
            property var components: ["VoiceGameLobbyProfileInfoPanel"]
            width: parent.width; height: 120; radius: Theme.radiusMedium; color: Theme.surface
            Rectangle {
                id: profilePhoto
                objectName: "_profileButton"
                property var components: ["Button"]
                signal clicked()
                width: 96; height: 96; radius: 48; color: Theme.accent
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Text { anchors.centerIn: parent; text: "👤"; font.pixelSize: 48 }
                // The photo with the worn frame and hat over the placeholder.
                Item {
                    objectName: "_playerIcon"
                    property var components: ["PlayerIcon"]
                    anchors.fill: parent
                    Item {
                        objectName: "_rotationRoot"
                        anchors.fill: parent
                        Image {
                            objectName: "_rawImage"
                            property var components: ["RawPicture", "PlayerAvatar"]
                            anchors.fill: parent; anchors.margins: 4
                            fillMode: Image.PreserveAspectCrop
                        }
                        Item { objectName: "_frameRoot"; anchors.fill: parent }
                        Item { objectName: "_giftRoot"; width: 32; height: 32; anchors { right: parent.right; bottom: parent.bottom } }
                        Item { objectName: "_hatRoot"; width: 56; height: 56
                               anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -24 } }
                    }
                }
            }
            // The name with its icons and the clan's emblem, the medals beside it.
            Row {
                objectName: "_nameWith"
                property var components: ["NameWithAdditionInfo"]
                spacing: 6
                clip: true
                anchors { left: profilePhoto.right; leftMargin: 16; right: settingsButton.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: -18 }
                Row {
                    objectName: "_nameWithIcons"
                    property var components: ["NameWithIcons"]
                    spacing: 4
                    Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                    Text {
                        objectName: "_nameText"
                        width: Math.min(implicitWidth, 300)
                        color: Theme.textOnDark
                        elide: Text.ElideRight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                    Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                }
                Row {
                    objectName: "_achievementMedalsPanel"
                    property var components: ["AchievementMedalsPanel"]
                    property Component _medalTemplate: Component {
                        Item {
                            objectName: "medal"
                            property var components: ["AchievementMedalView"]
                            width: 22; height: 22
                            Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 16 }
                            Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                        }
                    }
                    Row { objectName: "_medalsPlaceholder"; spacing: 2; visible: false }
                }
            }
            Row {
                objectName: "_subscriptionInfo"
                visible: false
                spacing: 6
                clip: true
                anchors { left: profilePhoto.right; leftMargin: 16; right: settingsButton.left; rightMargin: 6; verticalCenter: parent.verticalCenter; verticalCenterOffset: 22 }
                ProfileLabel { text: "👁" }
                ProfileLabel { objectName: "_visitorsCount"; text: "0"; font.bold: true }
                ProfileLabel { text: " " }
                ProfileLabel { objectName: "_subscribesCount"; text: "0"; font.bold: true }
                ProfileLabel { text: "Following" }
                ProfileLabel { text: " " }
                ProfileLabel { objectName: "_followersCount"; text: "0"; font.bold: true }
                ProfileLabel { text: "Followers" }
            }
            Rectangle {
                id: settingsButton
                objectName: "_settingsButton"
                property var components: ["Button"]
                signal clicked()
                width: 64; height: 64; radius: 32; color: Theme.accent
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Text { anchors.centerIn: parent; text: "⚙"; font.pixelSize: 32; color: Theme.textOnDark }
            }
        }
        Row {
            id: profileWidgets
            objectName: "_widgetsPanel"
            property var components: ["VoiceGameLobbyProfileWidgetsPanel"]
            width: parent.width; height: 130; spacing: Theme.spacingSmall
            Rectangle {
                objectName: "_guestButton"
                property var components: ["Button"]
                signal clicked()
                width: (profileWidgets.width - 2 * Theme.spacingSmall) / 3; height: parent.height
                radius: Theme.radiusMedium; color: Theme.surface
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Column {
                    anchors.centerIn: parent
                    ProfileLabel { text: "Guests"; font.bold: true; anchors.horizontalCenter: parent.horizontalCenter }
                    ProfileLabel { objectName: "_guestCount"; text: "+0"; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
            Rectangle {
                id: passWidget
                objectName: "_vorlPassWidget"
                property var components: ["Button", "Animator", "VoiceGameLobbyVorlPassWidget"]
                property QtObject params: null
                property int blink: params ? params.blink || 0 : 0
                onBlinkChanged: passBlink.restart()
                signal clicked()
                width: (profileWidgets.width - 2 * Theme.spacingSmall) / 3; height: parent.height
                radius: Theme.radiusMedium; color: Theme.surface
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                // The season's end near: the widget blinks.
                SequentialAnimation {
                    id: passBlink
                    loops: 3
                    NumberAnimation { target: passWidget; property: "opacity"; to: 0.45; duration: 220 }
                    NumberAnimation { target: passWidget; property: "opacity"; to: 1.0; duration: 220 }
                }
                Image {
                    objectName: "_seasonIcon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    width: 40; height: 40
                    anchors { left: parent.left; top: parent.top; margins: 6 }
                }
                // A little low, clear of the season's icon in the corner.
                Column {
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 14 }
                    ProfileLabel { objectName: "_titleText"; font.bold: true; anchors.horizontalCenter: parent.horizontalCenter }
                    ProfileLabel { objectName: "_timer"; property var components: ["TimerEx"]; visible: false; anchors.horizontalCenter: parent.horizontalCenter }
                    Rectangle {
                        objectName: "_statusImage"
                        visible: false
                        width: 150; height: 36; radius: 18; color: Theme.accent
                        anchors.horizontalCenter: parent.horizontalCenter
                        ProfileLabel { objectName: "_statusText"; anchors.centerIn: parent }
                    }
                }
                Rectangle {
                    objectName: "_saleSticker"
                    visible: false
                    width: 48; height: 24; radius: 12; color: "#ff3b30"
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    ProfileLabel { anchors.centerIn: parent; text: "Sale" }
                }
            }
            Rectangle {
                objectName: "_vipSystemWidget"
                property var components: ["Button", "VoiceGameLobbyVipSystemWidget"]
                signal clicked()
                width: (profileWidgets.width - 2 * Theme.spacingSmall) / 3; height: parent.height
                radius: Theme.radiusMedium; color: Theme.surface
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Item {
                        objectName: "_vipSystemBadgePanel"
                        property var components: ["VipSystemBadgePanelExtendedUi"]
                        property string badgeSprites: "2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑;10=emoji:👑"
                        visible: false
                        width: 40; height: 40
                        anchors.horizontalCenter: parent.horizontalCenter
                        VImage { objectName: "_image"; property var components: ["Image"]; anchors.fill: parent }
                    }
                    ProfileLabel { objectName: "_titleText"; text: "VIP"; font.bold: true; anchors.horizontalCenter: parent.horizontalCenter }
                    ProfileLabel { objectName: "_timer"; property var components: ["TimerEx"]; visible: false; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
        }
        Flow {
            objectName: "_buttonsPanel"
            property var components: ["VoiceGameProfileButtonsPanel"]
            width: parent.width; spacing: Theme.spacingSmall
            ProfileButton { objectName: "_petButton"; components: ["Button", "VoiceGameProfileButtonPets"]; caption: "Pets"; glyph: "🐾" }
            ProfileButton {
                objectName: "_inventoryButton"; components: ["Button", "VoiceGameProfileButtonInventory"]; caption: "Inventory"; glyph: "🎒"
                Row {
                    spacing: 8
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    ProfileLabel { objectName: "_kickAmount"; text: "0" }
                    ProfileLabel { objectName: "_chanceAmount"; text: "0" }
                }
                Badge {
                    objectName: "_newCounter"
                    property var components: ["Counter"]
                    visible: false
                    anchors { right: parent.right; top: parent.top; margins: 4 }
                    text: "0"
                }
            }
            ProfileButton {
                objectName: "_superVipButton"; components: ["Button", "VoiceGameProfileButtonSuperVip"]; caption: "Super VIP"; glyph: "👑"
                ProfileLabel { objectName: "_timer"; property var components: ["TimerEx"]; visible: false; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } }
                ProfileLabel { objectName: "_getVipDescription"; visible: false; text: "Get VIP"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } }
                Rectangle {
                    objectName: "_saleSticker"; visible: false
                    width: 48; height: 24; radius: 12; color: "#ff3b30"
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    ProfileLabel { anchors.centerIn: parent; text: "Sale" }
                }
            }
            ProfileButton {
                objectName: "_clubButton"; components: ["Button", "VoiceGameProfileButtonClub"]; caption: ""; glyph: "🛡"
                Image {
                    objectName: "_clubIcon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    visible: false
                    width: 56; height: 56
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                }
                ProfileLabel { objectName: "_searchClubIcon"; text: "🔍"; anchors { right: parent.right; top: parent.top; margins: 8 } }
                ProfileLabel { objectName: "_clanText"; elide: Text.ElideRight; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } }
            }
            ProfileButton {
                objectName: "_albumButton"; components: ["Button", "VoiceGameProfileButtonAlbum"]; caption: "Albums"; glyph: "📒"
                Badge {
                    objectName: "_counter"
                    property var components: ["Counter"]
                    visible: false
                    anchors { left: parent.left; top: parent.top; margins: 4 }
                    text: "0"
                }
                Rectangle {
                    objectName: "_newSticker"; visible: false
                    width: 48; height: 24; radius: 12; color: "#ff3b30"
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    ProfileLabel { anchors.centerIn: parent; text: "New" }
                }
            }
            ProfileButton {
                objectName: "_wheelOfFortuneButton"; components: ["Button", "VoiceGameProfileButtonWheel"]; caption: "Wheel"; glyph: "🎡"
                ProfileLabel { objectName: "_spinsAndAmountText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } }
            }
        }
    }
    // The bottom bar: one tab on at a time, the unread messages on Messages, a dot on Profile.
    component FooterTab: Rectangle {
        id: footerTab
        property bool checked: false
        property var components: ["Toggle"]
        property alias caption: tabCaption.text
        property alias glyph: tabGlyph.text
        width: (footer.width - 3 * Theme.spacingSmall) / 4; height: footer.height
        radius: Theme.radiusMedium
        color: checked ? Theme.accent : Theme.surface
        MouseArea { anchors.fill: parent; onClicked: footerTab.checked = true }
        Column {
            anchors.centerIn: parent
            Text { id: tabGlyph; font.pixelSize: 28; anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                id: tabCaption
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: footerTab.checked }
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
    Row {
        id: footer
        objectName: "_footerPanel"
        property var components: ["VoiceGameFooterPanel"]
        spacing: Theme.spacingSmall
        height: 84
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        FooterTab { objectName: "_homeToggle"; caption: "Home"; glyph: "🏠" }
        FooterTab { objectName: "_gameCenterToggle"; caption: "Game centre"; glyph: "🎮" }
        FooterTab {
            objectName: "_dialogsToggle"; caption: "Messages"; glyph: "💬"
            Badge {
                objectName: "_unreadMessageCounter"
                property var components: ["Counter"]
                visible: false
                anchors { right: parent.right; top: parent.top; margins: 4 }
                text: "0"
            }
        }
        FooterTab {
            objectName: "_profileToggle"; caption: "Profile"; glyph: "👤"
            Rectangle {
                objectName: "_profileNotifyIcon"
                visible: false
                width: 18; height: 18; radius: 9; color: "#ff3b30"
                anchors { right: parent.right; top: parent.top; margins: 8 }
            }
        }
    }
    // The procedural bottom bar stands here in place of the footer when the lobby is opened from a
    // procedural home screen.
    Item {
        objectName: "_fakeFooterContainer"
        visible: false
        anchors.fill: footer
    }
}
