import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Profile"
import "../../Widgets/hdpi/Messages"

// A player's profile: the card at the top, the counters, the buttons of the own or a foreign
// profile, the dropdown of further actions and the column of widgets.
Rectangle {
    id: screen
    property var components: ["ProfileScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    // A tab of the leagues pager, filled while its page shows.
    component CupsTab: Item {
        id: tab
        property string label
        property bool current: false
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 190; height: 48
        Rectangle { anchors.fill: parent; radius: 24; color: tab.current ? Theme.accent : "transparent" }
        Text { anchors.centerIn: parent; text: tab.label
               color: tab.current ? "white" : Theme.textOnDarkDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
    }

    // ---- The profile background behind the card: the default backdrop, or the good's pattern
    // with its still or animated picture
    Item {
        id: backdrop
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 360
        clip: true
        Rectangle {
            objectName: "_defaultBackPlaceholder"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#4d2478" }
                GradientStop { position: 1; color: "#004d2478" }
            }
        }
        Image {
            objectName: "_backgroundPattern"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.Tile
            visible: false
        }
        Image {
            objectName: "_backgroundImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            visible: false
        }
        Image {
            objectName: "_backgroundAnimatedImageImage"
            property var components: ["RawPicture", "AnimatedImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            visible: false
        }
    }

    Flickable {
        id: content
        objectName: "_contentScrollRect"
        property var components: ["ScrollPane"]
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom }
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            width: content.width
            spacing: Theme.spacing
            topPadding: 76

            // ---- The card
            Item {
                width: parent.width; height: 250
                Item {
                    id: photo
                    width: 170; height: 170
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                    Rectangle {
                        anchors { fill: parent; margins: 12 }
                        radius: Theme.radiusLarge
                        color: "#ffd6e4"
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 64 }
                    }
                    // The picture settles into place once the view is present.
                    PlayerIcon {
                        objectName: "_playerIcon"
                        components: ["PlayerIcon", "Animator"]
                        property QtObject params: null
                        anchors.fill: parent
                        scale: params && params.presence ? 1 : 0.9
                        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
                    }
                    Item {
                        objectName: "_heartAnimationComponent"
                        property var components: ["HeartAnimationComponent"]
                        visible: false
                        z: 2
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                        width: 40; height: 36
                        Image { objectName: "_heartImg"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                        Text { objectName: "_staticStateText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -1; color: "white"; style: Text.Outline; styleColor: "#c2185b"
                               textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                        Item {
                            objectName: "_skeletonGraphic"
                            property var components: ["SkeletonAnimation"]
                            property string skeletonData: "Skeletons/heart"
                            property string startingAnimation: ""
                            visible: false
                            anchors.fill: parent
                        }
                        Text { objectName: "_progressText"; visible: false; anchors.centerIn: parent; color: "white"; style: Text.Outline; styleColor: "#c2185b"
                               textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
                    }
                    Rectangle {
                        objectName: "_playerIconButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        objectName: "_changeShadow"
                        anchors { fill: parent; margins: 12 }
                        radius: Theme.radiusLarge
                        color: "#99140626"
                    }
                    Text {
                        objectName: "_loadingSpinnerPhoto"
                        anchors.centerIn: parent
                        text: "⏳"; font.pixelSize: 44
                    }
                    RoundButton {
                        objectName: "_changePhotoButton"
                        glyph: "📷"
                        width: 48; height: 48
                        color: Theme.accent
                        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
                    }
                    Rectangle {
                        objectName: "_sVipIcon"
                        property var components: ["Button"]
                        signal clicked()
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        width: 40; height: 40; radius: 20
                        color: Theme.gold
                        anchors { left: parent.left; top: parent.top; margins: 4 }
                        Text { anchors.centerIn: parent; text: "💎"; font.pixelSize: 22 }
                    }
                }
                // Where the zoom hint points: under the name, which neither the bubble nor its arrow,
                // which rises over the bubble's edge, may hide. The name's line is counted from its
                // font, as the hint comes in the frame the name is written, before its row is laid out.
                Item {
                    objectName: "_zoomAvatarHintAnchor"
                    anchors { left: photo.left; right: photo.right; top: photo.top }
                    height: photo.height + 8 + Theme.fontTitle * 1.3 + 18
                }
                Row {
                    id: nameRow
                    spacing: 8
                    anchors { horizontalCenter: parent.horizontalCenter; top: photo.bottom; topMargin: 8 }
                    Row {
                        objectName: "_nameAge"
                        property var components: ["NameAge"]
                        spacing: 2
                        Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 28; height: 28; visible: false }
                        Text {
                            objectName: "_nameText"
                            color: "white"
                            width: Math.min(implicitWidth, screen.width - 200)
                            elide: Text.ElideRight
                            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                        }
                        Text {
                            objectName: "_ageText"
                            color: Theme.textOnDarkDim
                            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle }
                        }
                        Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 28; height: 28; visible: false }
                    }
                    // The VIP level's badge; a tap opens the VIP levels.
                    Item {
                        objectName: "_vipSystemBadge"
                        property var components: ["VipSystemBadgePanelExtendedUi"]
                        property string badgeSprites: "2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑;10=emoji:👑"
                        visible: false
                        width: 40; height: 40
                        anchors.verticalCenter: parent.verticalCenter
                        VImage { objectName: "_image"; property var components: ["Image"]; anchors.fill: parent }
                        Item {
                            objectName: "_vipSystemBadgeButton"
                            property var components: ["Button"]
                            signal clicked()
                            anchors.fill: parent
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
                VText {
                    objectName: "_cityCountry"
                    color: Theme.textOnDarkDim
                    wrapMode: Text.NoWrap
                    anchors { horizontalCenter: parent.horizontalCenter; top: nameRow.bottom; topMargin: 2 }
                    font.pixelSize: Theme.fontSmall
                }
            }

            // ---- Counters: a row that scrolls sideways when more cells show than fit, centred
            // while they fit
            Flickable {
                id: pointsScroll
                objectName: "_pointsScroll"
                width: parent.width; height: counters.height
                contentWidth: Math.max(width, counters.width + 2 * Theme.spacing); contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: counters
                    spacing: Theme.spacingSmall
                    x: Math.max(Theme.spacing, (pointsScroll.width - width) / 2)
                    CounterCell { objectName: "_vorlesCountContainer"; icon: "💋"; caption: "Vorls"; valueName: "_vorlesCountText"; hintName: "_vorlesHintBtn" }
                    CounterCell { objectName: "_pointsPanel"; icon: "🏆"; caption: "League"; valueName: "_leaguePointsText"; hintName: "_leagueHintBtn" }
                    // What shows instead of the points of a rival in the own league group.
                    Rectangle {
                        objectName: "_hidePointsIcon"
                        width: 112; height: 92; radius: Theme.radiusMedium
                        color: Theme.surfaceDim
                        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } text: "🙈"; font.pixelSize: 26 }
                        Text { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } text: "League"
                               color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 14 } }
                    }
                    CounterCell { icon: "🎁"; caption: "Gifts"; valueName: "_giftsCountText"; hintName: "_giftsHintBtn" }
                    CounterCell { objectName: "_todPointsCountContainer"; icon: "🎲"; caption: "Truth or dare"; valueName: "_todPointsCountText"; hintName: "_todPointsHintBtn" }
                    CounterCell { objectName: "_spyPointsCountContainer"; icon: "🕵️"; caption: "Spy"; valueName: "_spyPointsText"; hintName: "_spyPointsHintBtn" }
                    CounterCell { objectName: "_contestPointsContainer"; icon: "⭐"; caption: "Event"; valueName: "_contestPointsText"; hintName: "_contestHintBtn" }
                }
            }

            // ---- Buttons of a foreign profile
            Row {
                objectName: "_otherPlayerButtonsContainer"
                spacing: Theme.spacingSmall
                anchors.horizontalCenter: parent.horizontalCenter
                PillButton { objectName: "_sendMessagesButton"; text: "✉️  Message"; implicitWidth: 220 }
                PillButton { objectName: "_lockedMessagesButton"; text: "🔒  Message"; implicitWidth: 220; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                PillButton { objectName: "_peekGuestsButton"; text: "👀"; implicitWidth: 80; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                PillButton { objectName: "_robberButton"; text: "🦝"; implicitWidth: 80; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
            }
            // ---- Linking another login, for a player signed in with the device account
            Item {
                objectName: "_generalInfoButtonsContainer"
                width: parent.width; height: 64
                PillButton { objectName: "_authorizeButton"; text: "🔗  Link an account"; implicitWidth: 300; anchors.centerIn: parent }
            }
            Item {
                objectName: "_generalButtonsWidget"
                property var components: ["ProfileGeneralButtonsWidget"]
                width: parent.width
                height: countersBlock.visible || followButton.visible ? 96 : 0
                Item {
                    objectName: "_subscriptionInfoView"
                    property var components: ["SubscriptionInfoView"]
                    anchors.fill: parent
                    Row {
                        id: countersBlock
                        objectName: "_subscriptionInfoBlock"
                        spacing: 26
                        anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter }
                        Column {
                            Text { objectName: "_visitorsCount"; text: "0"; color: "white"; anchors.horizontalCenter: parent.horizontalCenter
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                            Text { text: "Visitors"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 14 } }
                        }
                        Column {
                            Text { objectName: "_subscribesCount"; text: "0"; color: "white"; anchors.horizontalCenter: parent.horizontalCenter
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                            Text { text: "Following"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 14 } }
                        }
                        Column {
                            Text { objectName: "_followersCount"; text: "0"; color: "white"; anchors.horizontalCenter: parent.horizontalCenter
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                            Text { text: "Followers"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 14 } }
                        }
                    }
                    Rectangle {
                        objectName: "_goToUserSubscriptionsButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: countersBlock
                        color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    PillButton {
                        id: followButton
                        objectName: "_subscribeButton"
                        implicitWidth: 170
                        anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "_subscribeButtonText"
                            anchors.centerIn: parent
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                    }
                }
            }

            // ---- The widget column
            Column {
                width: parent.width - 2 * Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing

                Block {
                    objectName: "_profileCompletionWidget"
                    property var components: ["ProfileCompletionWidget"]
                    title: "Profile"
                    Column {
                        width: parent.width
                        spacing: 8
                        Text { objectName: "_title"; color: "white"; width: parent.width; wrapMode: Text.WordWrap
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Text { objectName: "_description"; color: Theme.textOnDarkDim; width: parent.width; wrapMode: Text.WordWrap
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                        Row {
                            spacing: 10
                            Rectangle {
                                objectName: "_fillImage"
                                property var components: ["Image"]
                                property real fillAmount: 0
                                width: 340; height: 20; radius: 10
                                color: Theme.gold
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle { anchors.fill: parent; radius: 10; color: "#33000000" }
                                Rectangle { width: parent.width * parent.fillAmount; height: parent.height; radius: 10
                                            visible: width > 0; color: parent.color }
                            }
                            Text { objectName: "_progressText"; color: Theme.gold
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        }
                        Row {
                            spacing: 8
                            Repeater {
                                model: 3
                                Item {
                                    objectName: "_button" + index
                                    width: 140; height: 48
                                    PillButton { objectName: "_pressable"; anchors.fill: parent; implicitWidth: 140
                                                 baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                                                 Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
                                                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } } }
                                }
                            }
                        }
                    }
                }

                // ---- Courtship, relationships and the country group
                Block {
                    objectName: "_flirtationWidget"
                    property var components: ["FlirtationProfileWidget"]
                    title: "🌹 Courtship"
                    visible: false
                    Column {
                        objectName: "_mainPanel"
                        width: parent.width
                        spacing: 10
                        Item {
                            width: parent.width; height: 64
                            Rectangle {
                                objectName: "_admirerButton"
                                property var components: ["Button"]
                                signal clicked()
                                width: 64; height: 64; radius: 32; color: "#ffd6e4"
                                Text { objectName: "_partnerStub"; anchors.centerIn: parent; text: "❔"; font.pixelSize: 28 }
                                Image { objectName: "_admirerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]
                                        anchors { fill: parent; margins: 3 } fillMode: Image.PreserveAspectCrop }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                            Column {
                                x: 78; width: parent.width - 78
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                VText { objectName: "_admirerName"; color: "white"; font.bold: true; wrapMode: Text.NoWrap; elide: Text.ElideRight; width: parent.width }
                                VText { objectName: "_description"; color: Theme.textOnDarkDim; width: parent.width; font.pixelSize: Theme.fontSmall
                                        textFormat: Text.StyledText }
                            }
                        }
                        Item { objectName: "_hintRt"; width: parent.width; height: 1 }
                        Rectangle {
                            objectName: "_flirtationHint"
                            visible: false
                            width: parent.width; height: hintText.implicitHeight + 20; radius: Theme.radiusSmall
                            color: Theme.panel
                            VText { id: hintText; objectName: "_flirtationHintText"; x: 12; width: parent.width - 24
                                    anchors.verticalCenter: parent.verticalCenter; textFormat: Text.StyledText; font.pixelSize: Theme.fontSmall }
                        }
                        Row {
                            spacing: 10
                            PillButton {
                                objectName: "_admireButton"
                                implicitWidth: 220
                                Row {
                                    anchors.centerIn: parent
                                    spacing: 6
                                    Text { text: "🌹 Court"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                    Text { objectName: "_buttonPriceText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                    Text { text: "🪙"; font.pixelSize: Theme.fontSmall }
                                }
                            }
                            Row {
                                objectName: "_plainPriceGroup"
                                spacing: 6
                                anchors.verticalCenter: parent.verticalCenter
                                Text { text: "🪙"; font.pixelSize: Theme.fontBody }
                                VText { objectName: "_plainPriceText"; color: "white"; font.bold: true }
                            }
                            Item {
                                objectName: "_admirersListPanel"
                                width: 180; height: 56
                                PillButton { objectName: "_listButton"; text: "📜  Admirers"; implicitWidth: 180
                                             baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                            }
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.spacingSmall
                    PillButton {
                        objectName: "_defendersCounterWidget"
                        components: ["Button", "DefendersCounterWidget"]
                        implicitWidth: 150; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                        Text { objectName: "_countText"; anchors.centerIn: parent; color: "white"
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Text { text: "🛡️"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } font.pixelSize: 22 }
                    }
                    PillButton {
                        objectName: "_loveHouseProfileWidget"
                        components: ["Button", "LoveHouseProfileWidget"]
                        implicitWidth: 230; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                        Rectangle {
                            width: 40; height: 40; radius: 20; color: "#ffd6e4"
                            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                            Text { anchors.centerIn: parent; text: "🏡"; font.pixelSize: 20 }
                            Image { objectName: "_partnerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]
                                    anchors { fill: parent; margins: 2 } fillMode: Image.PreserveAspectCrop }
                        }
                        Item {
                            objectName: "_ringView"
                            property var components: ["WeddingRingView"]
                            width: 40; height: 40
                            anchors { left: parent.left; leftMargin: 54; verticalCenter: parent.verticalCenter }
                            Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: 20 }
                            Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                        }
                        Text { objectName: "_pointsText"; color: "white"
                               anchors { left: parent.left; leftMargin: 104; verticalCenter: parent.verticalCenter }
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Text { text: "❤"; color: "#ef2058"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } font.pixelSize: 20 }
                    }
                    PillButton { objectName: "_weddingProposalWidget"; components: ["Button", "WeddingProposalWidget"]; text: "💍  Propose"; implicitWidth: 180 }
                    Rectangle {
                        objectName: "_flirtationMiniWidget"
                        property var components: ["FlirtationProfileMiniWidget"]
                        visible: false
                        width: 56; height: 56; radius: 28; color: "#ffd6e4"
                        Text { anchors.centerIn: parent; text: "🌹"; font.pixelSize: 24 }
                        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                                anchors { fill: parent; margins: 3 } fillMode: Image.PreserveAspectCrop }
                    }
                    PillButton {
                        objectName: "_geoWidget"
                        components: ["Button", "EventContestGeoProfileWidget"]
                        implicitWidth: 240; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                        Column {
                            anchors { left: parent.left; leftMargin: 52; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            Text { objectName: "_eventTitle"; width: parent.width; color: Theme.textOnDarkDim; elide: Text.ElideRight
                                   textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 13 } }
                            Text { objectName: "_groupTitle"; width: parent.width; color: "white"; elide: Text.ElideRight
                                   textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        }
                        Item {
                            objectName: "_flag"
                            width: 34; height: 24
                            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                            Text { anchors.centerIn: parent; text: "🌍"; font.pixelSize: 22 }
                            Image { property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                        }
                    }
                }

                Block {
                    objectName: "_achievementsWidget"
                    property var components: ["AchievementsWidget"]
                    title: "🏅 Medals"
                    visible: false
                    Row {
                        objectName: "_achievementMedalsPanel"
                        property var components: ["AchievementMedalsPanelWithHint"]
                        spacing: 6
                        property Component _medalTemplate: Component {
                            Item {
                                objectName: "medal"
                                property var components: ["Button", "AchievementMedalViewWithHint"]
                                width: 44; height: 44
                                Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 32 }
                                Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                                Text { objectName: "_counter"; property var components: ["Text"]
                                       anchors { right: parent.right; bottom: parent.bottom }
                                       color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                            }
                        }
                        Row { objectName: "_medalsPlaceholder"; spacing: 6; visible: false }
                    }
                    Text {
                        objectName: "_noElementsPlaceholder"
                        property var components: ["Text"]
                        visible: false
                        text: "No medals yet"
                        color: Theme.textOnDarkDim
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    }
                }

                Block {
                    objectName: "_giftsWidget"
                    property var components: ["ProfileGiftsWidget"]
                    title: "🎁 Gifts"
                    Column {
                        width: parent.width
                        spacing: 10
                        // The icon row: the add button at the left, the icons sliding in beside it.
                        Item {
                            objectName: "_defaultGiftsWidget"
                            width: parent.width; height: 64
                            Rectangle {
                                objectName: "_addGiftsButton"
                                property var components: ["Button"]
                                signal clicked()
                                width: 60; height: 60; radius: 30
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.accent
                                Text { anchors.centerIn: parent; text: "+"; color: "white"; font { pixelSize: 30; bold: true } }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                            Item {
                                objectName: "_giftsParent"
                                anchors.fill: parent
                            }
                            VText {
                                objectName: "_emptyGiftsPlaceholder"
                                x: 80
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.textOnDarkDim
                                text: "No gifts yet"
                            }
                        }
                        // The packs: one cell per gift with its number, four in the preview row,
                        // the rest in the grid that opens below it.
                        Column {
                            objectName: "_giftPacksWidget"
                            property var components: ["GiftPacksWidget"]
                            width: parent.width
                            spacing: 8
                            Item {
                                width: parent.width; height: 96
                                // A flow, not a row: it places a cell moved in from the grid on both axes.
                                Flow {
                                    objectName: "_previewPanelPlaceHolder"
                                    width: parent.width - 56
                                    spacing: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                VText {
                                    objectName: "_emptyGiftsPlaceholder"
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: Theme.textOnDarkDim
                                    text: "No gifts yet"
                                }
                                Rectangle {
                                    objectName: "_expandButton"
                                    property var components: ["Button"]
                                    signal clicked()
                                    width: 44; height: 44; radius: 22; color: Theme.surfaceRaised
                                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                    opacity: enabled ? 1 : 0.4
                                    Text { objectName: "_expandButtonIcon"; anchors.centerIn: parent; text: "⌄"; color: "white"; font { pixelSize: 24; bold: true } }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                            }
                            Item {
                                objectName: "_expandedPanelPlaceholder"
                                width: parent.width
                                height: panelSize.implicitHeight
                                clip: true
                                Item {
                                    id: panelSize
                                    objectName: "_expandedPanelSize"
                                    property var components: ["LayoutElement"]
                                    width: parent.width
                                    implicitHeight: 0
                                }
                                Flow {
                                    objectName: "_gridPlaceholder"
                                    property var components: ["LayoutGroup"]
                                    width: parent.width
                                    spacing: 8
                                }
                            }
                            property Component _giftPackItemPrefab: Component {
                                Rectangle {
                                    property var components: ["GiftPackItemView"]
                                    width: 96; height: 96; radius: Theme.radiusSmall
                                    color: Theme.surfaceDim
                                    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                                           text: "🎁"; font.pixelSize: 36 }
                                    Image { objectName: "_remoteRawImage"; property var components: ["RawPicture", "RemoteRawImage"]
                                            width: 56; height: 56; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                                            fillMode: Image.PreserveAspectFit }
                                    Rectangle { width: 44; height: 24; radius: 12; color: Theme.gold
                                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                                                Text { objectName: "_giftCount"; anchors.centerIn: parent; color: Theme.textOnLight
                                                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } } }
                                }
                            }
                        }
                        Item {
                            width: parent.width; height: 48
                            Rectangle {
                                objectName: "_addCollectionsButton"
                                property var components: ["Button"]
                                signal clicked()
                                width: 44; height: 44; radius: 22
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.surfaceRaised
                                Text { anchors.centerIn: parent; text: "🧩"; font.pixelSize: 22 }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                            Item {
                                objectName: "_collectionsParent"
                                anchors.fill: parent
                            }
                            VText {
                                objectName: "_emptyCollectionsPlaceholder"
                                x: 80
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.textOnDarkDim
                                font.pixelSize: Theme.fontSmall
                                text: "No collections yet"
                            }
                        }
                    }
                    property Component _giftIconPrefab: Component {
                        Rectangle {
                            width: 60; height: 60; radius: 30
                            color: Theme.surfaceRaised
                            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 26 }
                            Image {
                                objectName: "_image"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }
                }

                // ---- The leagues pager: the league, clan-league and super-league pages under
                // their tabs; it is as high as its highest page shown, and follows a cup grid
                // that opens
                // (It spans the screen, so a neighbour page waits off the screen.)
                Item {
                    x: -Theme.spacing
                    width: parent.width + 2 * Theme.spacing
                    height: cupsTabs.height + Theme.spacingSmall + pager.height
                    // The tabs come first: the pager takes them as its index.
                    Rectangle {
                        id: cupsTabs
                        objectName: "_cupsTabs"
                        property var components: ["TabChanger"]
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2 * Theme.spacing; height: 56; radius: 28
                        color: Theme.surface
                        Row {
                            id: tabsRow
                            readonly property real tabWidth: (cupsTabs.width - 8 - spacing * 2) / (superTab.visible ? 3 : 2)
                            anchors.centerIn: parent
                            spacing: 4
                            CupsTab { objectName: "tab0"; width: tabsRow.tabWidth; current: pager.shownPage === 0; label: "🏆 Leagues" }
                            CupsTab { objectName: "tab1"; width: tabsRow.tabWidth; current: pager.shownPage === 1; label: "🛡️ Clan" }
                            CupsTab { id: superTab; objectName: "_superLeagueTab"; width: tabsRow.tabWidth; current: pager.shownPage === 2; label: "💎 Super leagues" }
                        }
                    }
                    Flickable {
                        id: pager
                        objectName: "_additionalContentPager"
                        property var components: ["HorizontalPager"]
                        readonly property int shownPage: width > 0 ? Math.round(contentX / width) : 0
                        anchors { left: parent.left; right: parent.right; top: cupsTabs.bottom; topMargin: Theme.spacingSmall }
                        height: Math.max(leaguesPage.visible ? leaguesPage.blockHeight : 0, clanPage.visible ? clanPage.blockHeight : 0,
                                         superPage.visible ? superPage.blockHeight : 0)
                        clip: true
                        flickableDirection: Flickable.HorizontalFlick
                        contentWidth: width * 3
                        contentHeight: height
                        PagerBlock {
                            id: leaguesPage
                            objectName: "_leaguesWidget"
                            property var components: ["ProfileLeaguesWidget"]
                            x: 0; width: pager.width; inset: Theme.spacing
                            Column {
                                width: parent.width
                                spacing: 8
                                LeagueInfoHeading {
                                    objectName: "_leagueInfoView"
                                    property var components: ["LeaguesInfoView"]
                                    pointsRowName: "_leagueWidgetPointsText"
                                    pointsIconName: "_leagueWidgetPointsIcon"
                                }
                                VText { objectName: "_hidePointsIconLeagueWidget"; text: "🙈  The points of a rival stay hidden"; color: Theme.textOnDarkDim
                                        width: parent.width; font.pixelSize: Theme.fontSmall }
                                LeagueCupsGrid { objectName: "_leagueCupsWidget" }
                            }
                        }

                        PagerBlock {
                            id: clanPage
                            objectName: "_clanLeaguesWidget"
                            property var components: ["ProfileClanLeaguesWidget"]
                            x: pager.width; width: pager.width; inset: Theme.spacing
                            Column {
                                width: parent.width
                                spacing: 10
                                Item {
                                    width: parent.width; height: 64
                                    Rectangle {
                                        objectName: "_goToClanButton"
                                        property var components: ["Button"]
                                        signal clicked()
                                        anchors.fill: parent
                                        radius: Theme.radiusSmall
                                        color: Theme.surfaceDim
                                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                    }
                                    Rectangle {
                                        objectName: "_clanIconPlaceholder"
                                        x: 8; width: 48; height: 48; radius: 24
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: Theme.surfaceRaised
                                        Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 24 }
                                    }
                                    Image {
                                        objectName: "_clanIcon"
                                        property var components: ["RawPicture", "RemoteRawImage"]
                                        x: 8; width: 48; height: 48
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    VText {
                                        objectName: "_clanTitle"
                                        x: 68; width: parent.width - 80
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: "white"; font.bold: true
                                    }
                                }
                                LeagueCupsGrid { objectName: "_clanLeagueCupsWidget" }
                                Column {
                                    objectName: "_leagueInfoBlock"
                                    width: parent.width
                                    spacing: 8
                                    Rectangle { objectName: "_leagueInfoShadow"; width: parent.width; height: 1; color: Theme.surfaceRaised }
                                    Item {
                                        objectName: "_leagueInfoViewBlock"
                                        width: parent.width; height: childrenRect.height
                                        LeagueInfoHeading {
                                            objectName: "_leagueInfoView"
                                            property var components: ["ClanLeaguesInfoView"]
                                        }
                                    }
                                    Column {
                                        objectName: "_searchClanBlock"
                                        width: parent.width
                                        spacing: 8
                                        VText { color: Theme.textOnDarkDim; width: parent.width; font.pixelSize: Theme.fontSmall
                                                text: "Join a clan to take part in the clan leagues" }
                                        PillButton { objectName: "_searchClanButton"; text: "🔍  Find a clan"; implicitWidth: 240 }
                                    }
                                    VText { objectName: "_playerHaventClanBlock"; color: Theme.textOnDarkDim; text: "Not in a clan"; width: parent.width }
                                }
                            }
                        }

                        PagerBlock {
                            id: superPage
                            objectName: "_superLeaguesWidget"
                            property var components: ["ProfileSuperLeaguesWidget"]
                            x: pager.width * 2; width: pager.width; inset: Theme.spacing
                            LeagueCupsGrid { objectName: "_leagueCupsWidget" }
                        }
                    }
                }

                Block {
                    objectName: "_photoGalleryWidget"
                    property var components: ["ProfilePhotoGalleryWidget"]
                    title: "📸 Photos"
                    Row {
                        objectName: "_content"
                        spacing: 8
                    }
                    property Component _photoPrefab: Component {
                        Rectangle {
                            property var components: ["ProfilePhotoGalleryItemView"]
                            width: 84; height: 84; radius: Theme.radiusSmall
                            color: "#ffd6e4"
                            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                                    anchors { fill: parent; margins: 3 } fillMode: Image.PreserveAspectCrop }
                            Rectangle { objectName: "_pressable"; property var components: ["Button"]; signal clicked()
                                        anchors.fill: parent; color: "transparent"
                                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
                        }
                    }
                }

                Block {
                    objectName: "_aboutWidget"
                    property var components: ["AboutWidget"]
                    title: "💬 About me"
                    Column {
                        width: parent.width
                        spacing: 6
                        VText { objectName: "_text"; color: "white"; width: parent.width; font.pixelSize: Theme.fontSmall }
                        Row {
                            spacing: 10
                            PillButton { objectName: "_showMoreButton"; text: "Show more"; implicitWidth: 150; implicitHeight: 44
                                         baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                            PillButton { objectName: "_collapseButton"; text: "Collapse"; implicitWidth: 150; implicitHeight: 44
                                         baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                            PillButton { objectName: "_editButton"; text: "✏️ Edit"; implicitWidth: 120; implicitHeight: 44 }
                        }
                    }
                }

                Block {
                    objectName: "_factsWidget"
                    property var components: ["FactsWidget"]
                    title: "✨ Facts"
                    property Component _factItemPrefab: Component {
                        Column {
                            property var components: ["ProfileFactItem"]
                            width: parent ? parent.width : 600
                            VText { objectName: "_topText"; color: Theme.textOnDarkDim; width: parent.width; font.pixelSize: Theme.fontSmall }
                            VText { objectName: "_bottomText"; color: "white"; width: parent.width; font { pixelSize: Theme.fontSmall; bold: true } }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        Column {
                            objectName: "_contentTransform"
                            width: parent.width
                            spacing: 8
                        }
                        Row {
                            spacing: 10
                            PillButton { objectName: "_showMoreButton"; text: "Show more"; implicitWidth: 150; implicitHeight: 44
                                         baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                            PillButton { objectName: "_collapseButton"; text: "Collapse"; implicitWidth: 150; implicitHeight: 44
                                         baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
                            PillButton { objectName: "_editButton"; text: "✏️ Edit"; implicitWidth: 120; implicitHeight: 44 }
                        }
                    }
                }
            }
        }
    }

    // ---- The top bar
    // Once the column is scrolled, the bar gets a ground of its own, so the counters and cards
    // pass under the buttons instead of through them.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: backButton.height + 2 * Theme.spacing
        color: Theme.backgroundTop
        opacity: content.contentY > 4 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#33ffffff" }
    }
    RoundButton { id: backButton; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    Row {
        spacing: Theme.spacingSmall
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        RoundButton { objectName: "_achievementsButton"; glyph: "🏅" }
        RoundButton {
            objectName: "_petsButton"
            Image { objectName: "_petsButtonSpriteChanger"; property var components: ["Image", "PetsSpriteChanger"]
                    anchors.centerIn: parent; width: 32; height: 32 }
        }
        RoundButton { objectName: "_wheelOfFortuneButton"; glyph: "🎡" }
        RoundButton { objectName: "_settingsButton"; glyph: "⚙️" }
        RoundButton { objectName: "_optionsButton"; glyph: "⋯" }
    }

    // ---- Further actions
    Rectangle {
        id: dropdown
        objectName: "_dropdownAnimator"
        property var components: ["Animator"]
        property var params: ({})
        readonly property bool open: params && params.visible === true
        anchors.fill: parent
        color: "#66140626"
        opacity: open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        MouseArea { anchors.fill: parent }
        Rectangle {
            objectName: "_hideDropdownButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Card {
            width: 300; height: menu.height + 24
            color: Theme.panel
            anchors { right: parent.right; top: parent.top; topMargin: dropdown.open ? 80 : 56; rightMargin: Theme.spacing }
            Behavior on anchors.topMargin { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Column {
                id: menu
                x: 12; y: 12
                width: parent.width - 24
                spacing: 6
                MenuEntry {
                    objectName: "_contactsButton"
                    VText { objectName: "_contactsButtonTitleText"; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                            color: Theme.textOnLight }
                }
                MenuEntry { objectName: "_unsubscribeButton"; label: "Unfollow" }
                MenuEntry { objectName: "_complainButton"; label: "Complain" }
                MenuEntry { objectName: "_blockButton"; label: "🚫  Block" }
            }
        }
    }

    // ---- The hint bubbles: the one of the counters and buttons, placed at the element, and the
    // dark one of the dating-routes quest
    component HintBubble: Rectangle {
        id: bubble
        property color fill: Theme.panel
        visible: false
        width: 300; height: Math.max(64, description.implicitHeight + 28)
        radius: Theme.radiusMedium
        color: fill
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle {
            objectName: "_arrow"
            property var components: ["Image"]
            width: 22; height: 22; rotation: 45
            color: bubble.fill
            x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5
        }
        Text {
            id: description
            objectName: "_description"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignHCenter
            color: bubble.fill === Theme.panel ? Theme.textOnLight : "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        MouseArea { anchors.fill: parent; onClicked: bubble.visible = false }
    }
    HintBubble { objectName: "_hint"; property var components: ["OpacityGroup", "PopupWithText"] }
    HintBubble {
        objectName: "_medalsHint"
        property var components: ["Image", "OpacityGroup", "PopupColorWithText"]
        fill: "#1c1c1c"
    }
    HintBubble {
        objectName: "_datingRoutesHint"
        property var components: ["Image", "OpacityGroup", "PopupColorWithText"]
        fill: "#1c1c1c"
    }

    ProfileTutorialPanel { objectName: "_tutorial"; anchors.fill: parent; visible: false }
}
