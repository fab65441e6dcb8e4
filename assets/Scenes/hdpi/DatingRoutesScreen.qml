import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// The dating routes: the current location with its characters, the dialog player over it, the
// buy panel of a paid location or dialog, and the coins.
Rectangle {
    id: screen
    property var components: ["DatingRoutesScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#3a1c5c" }
        GradientStop { position: 1; color: "#c2457a" }
    }
    MouseArea { anchors.fill: parent }

    component TapButton: Rectangle {
        id: tb
        property var components: ["Button"]
        signal clicked()
        radius: 18
        MouseArea { anchors.fill: parent; onClicked: tb.clicked() }
    }
    // A line of the dialog player: the speaker's name, the text and the answers under it.
    component LineView: Column {
        property color nameColor: "#ff9ec0"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge; topMargin: 170 }
        spacing: 14
        visible: false
        VText { objectName: "_nameText"; color: parent.nameColor; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
        VText { objectName: "_text"; width: parent.width; color: "white"; font.pixelSize: Theme.fontTitle }
        Item { width: 1; height: 20 }
        Column { objectName: "_answersContent"; width: parent.width; spacing: 14 }
    }
    // An answer: its background turns the colour of its rank once chosen; a paid one shows its price
    // or the advert mark on the paid panel.
    property Component _answerPrefab: Component {
        Rectangle {
            id: answerCell
            property var components: ["Button"]
            signal clicked()
            width: parent ? parent.width : 600; height: 76; radius: 18; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: answerCell.clicked() }
            // The answer's colour in the routes for women players is warmer.
            Rectangle {
                objectName: "_background"; anchors.fill: parent; radius: 18; color: "#55000000"
                property var components: ["DatingRoutesGenderImageColorPainter"]
                property string colorForWomen: "#557a1f4a"
            }
            Rectangle {
                objectName: "_paidPanel"; anchors.fill: parent; visible: false; color: "transparent"
                Rectangle { objectName: "_paidBackground"; anchors.fill: parent; radius: 18; color: "#aa7a2cb8" }
                VText { objectName: "_productPrice"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } color: "#ffd54a"; wrapMode: Text.NoWrap; font.bold: true; visible: false }
                Text { objectName: "_adsIcon"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } text: "▶"; color: "white"; font.pixelSize: 30; visible: false }
            }
            Item { objectName: "_beginAnimationRect"; anchors.centerIn: parent; width: 40; height: 40 }
            VText {
                objectName: "_text"
                anchors { fill: parent; leftMargin: 20; rightMargin: 120 }
                verticalAlignment: Text.AlignVCenter; color: "#ffe6f0"; elide: Text.ElideRight; wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontBody
            }
        }
    }
    // A flirt point or a reward copy on its way.
    property Component _graphicFlyingItemPrefab: Component {
        Text { width: 44; height: 44; font.pixelSize: 36; horizontalAlignment: Text.AlignHCenter; visible: false }
    }
    // The character's pictures: the server's sprite (with a face while it loads), big, or ours.
    property Component _girlRemoteSpritePrefab: Component {
        Item {
            width: 260; height: 260
            Text { anchors.centerIn: parent; text: "💃"; font.pixelSize: 200 }
            Image { objectName: "_sprite"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
    }
    property Component _girlRemoteSpriteBigPrefab: Component {
        Item {
            width: 360; height: 360
            Text { anchors.centerIn: parent; text: "💃"; font.pixelSize: 280 }
            Image { objectName: "_sprite"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
    }
    property Component _girlLocalSpritePrefab: Component {
        Item {
            width: 260; height: 260
            Text { objectName: "_image"; anchors.centerIn: parent; text: "🐱"; font.pixelSize: 200 }
            Text { objectName: "_handHelp"; anchors { right: parent.right; bottom: parent.bottom } text: "👆"; font.pixelSize: 72; visible: false }
        }
    }

    // The top: back, the location's name, the coins.
    TapButton {
        id: back
        objectName: "_backButton"
        width: 64; height: 64; radius: 32; color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { pixelSize: 36; bold: true } }
    }
    VText {
        objectName: "_locationTitle"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        color: "white"; wrapMode: Text.NoWrap; font { pixelSize: Theme.fontTitle; bold: true; capitalization: Font.Capitalize }
    }
    Rectangle {
        objectName: "_coinsPanel"
        width: 170; height: 56; radius: 28; color: "#44000000"
        anchors { right: parent.right; verticalCenter: back.verticalCenter; rightMargin: Theme.spacing }
        Row {
            anchors.centerIn: parent; spacing: 8
            Text { text: "🪙"; font.pixelSize: 28 }
            VText { objectName: "_coinsText"; color: Theme.gold; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
        }
    }

    // The location and its characters.
    Item {
        objectName: "_locationLoader"
        anchors { left: parent.left; right: parent.right; top: back.bottom; topMargin: 60 }
        height: 340
        // A tap on an intro scene moves it on.
        TapButton { objectName: "_nextIntroButton"; visible: false; x: 0; y: -60; width: parent.width; height: screen.height - 200; radius: 0; color: "transparent" }
        // The location's own layout, made here by the loader: its backdrop, characters and animations.
        Item { objectName: "_locationContainer"; anchors.fill: parent }
        component IntroLine: Rectangle {
            property color nameColor: "#c2457a"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 360 }
            width: parent.width - 2 * Theme.spacingLarge; height: introColumn.height + 36; radius: 24; color: "#ee2a1440"
            Column {
                id: introColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
                spacing: 8
                VText { objectName: "_nameText"; color: parent.parent.nameColor; wrapMode: Text.NoWrap; font { pixelSize: 26; bold: true } }
                VText { objectName: "_text"; width: parent.width; color: "white"; font.pixelSize: Theme.fontTitle }
            }
        }
        IntroLine { objectName: "_infoTextLine"; nameColor: "#bbffffff" }
        IntroLine { objectName: "_userTextLine"; nameColor: "#9ed8ff" }
        IntroLine { objectName: "_userWomanTextLine"; nameColor: "#ffc46b" }
        Text { objectName: "_handHelp"; visible: false; anchors { right: parent.right; rightMargin: 60; top: parent.top; topMargin: 520 } text: "👆"; font.pixelSize: 80 }
    }
    Rectangle {
        width: 64; height: 40; radius: 20; color: "#ff3b6b"
        anchors { right: parent.right; top: back.bottom; margins: Theme.spacing }
        VText { objectName: "_dialogCounter"; anchors.centerIn: parent; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
    }

    // The ways to a room and to a voice room, over the tabs.
    Row {
        anchors { left: parent.left; leftMargin: Theme.spacing; bottom: tabs.top; bottomMargin: 6 }
        spacing: Theme.spacing
        TapButton {
            objectName: "_roomButton"
            width: 56; height: 56; radius: 28; color: "#33000000"
            Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 30 }
        }
        TapButton {
            objectName: "_speakersRoomButton"
            width: 56; height: 56; radius: 28; color: "#33000000"
            Text { anchors.centerIn: parent; text: "🎙️"; font.pixelSize: 30 }
        }
    }

    // The locations: not open yet; a tap on the toggle tells when they open.
    Item {
        anchors { right: parent.right; rightMargin: Theme.spacing; bottom: tabs.top; bottomMargin: 6 }
        width: 150; height: 56
        TapButton {
            objectName: "_location"
            anchors.fill: parent; radius: 28; color: "#33000000"; opacity: 0.6
            VText { anchors.centerIn: parent; text: "📍 Locations"; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
        }
        TapButton { objectName: "_locationDisabledButton"; anchors.fill: parent; radius: 28; color: "transparent" }
    }

    // The buy panel of a paid location or dialog.
    Rectangle {
        objectName: "_datingRoutesPaidPanel"
        visible: false
        width: parent.width - 2 * Theme.spacingLarge; height: 250; radius: 28; color: "#ee2a1440"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        // A tap on the panel stays on it: nothing under it takes it.
        MouseArea { anchors.fill: parent }
        Column {
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: 14
            VText { objectName: "_title"; width: parent.width; color: "white"; horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.fontTitle; bold: true } }
            VText { objectName: "_description"; width: parent.width; color: "#ddffffff"; horizontalAlignment: Text.AlignHCenter }
            TapButton {
                objectName: "_buyButton"
                width: parent.width * 0.7; height: 80; color: "#4AC34F"
                anchors.horizontalCenter: parent.horizontalCenter
                Row {
                    anchors.centerIn: parent; spacing: 16
                    VText { objectName: "_buttonText"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
                    VText { objectName: "_buttonPriceText"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
                }
            }
        }
    }

    // A button of the quest panel: its text, then the price or the advert mark of paid content, on
    // the gradient of the routes' variant (or the paid one).
    component QuestLinkButton: TapButton {
        id: qlb
        property string gradientDefault: "#5BD85F,#2E9E3A"
        property string gradientForWomanDefault: "#FF8DB5,#D9487E"
        property string gradientPaid: "#F5B342,#E0802A"
        width: parent ? parent.width * 0.7 : 400; height: 72; color: "#4AC34F"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        Rectangle {
            id: qlbGradient
            objectName: "_gradient"
            property var components: ["UiGradient"]
            property var gradientStops: []
            property bool gradientVertical: false
            anchors.fill: parent; radius: parent.radius
            visible: gradientStops.length > 1
            gradient: Gradient {
                orientation: qlbGradient.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
                GradientStop { position: 0; color: qlbGradient.gradientStops.length > 1 ? qlbGradient.gradientStops[0].color : "transparent" }
                GradientStop { position: 1; color: qlbGradient.gradientStops.length > 1 ? qlbGradient.gradientStops[qlbGradient.gradientStops.length - 1].color : "transparent" }
            }
        }
        Row {
            anchors.centerIn: parent; spacing: 14
            VText { objectName: "_linkText"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
            VText { objectName: "_paidText"; visible: false; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
            Text { objectName: "_adsIcon"; visible: false; text: "▶"; color: "white"; font.pixelSize: 28 }
        }
    }
    property Component _questButtonPrefab: Component { QuestLinkButton {} }

    // What the quest asks next, with the buttons leading to where it is done.
    Rectangle {
        objectName: "_questInfoPanel"
        // The characters' pictures and the quest types' icons, "id=sprite;…".
        property string girlInfoTypes: "mira=emoji:💃;lena=emoji:👩;sara=emoji:👱‍♀️"
        property string questIconTypes: "vorl=emoji:💋;tasks_with_user=emoji:🤝;gift=emoji:🎁"
        visible: false
        width: parent.width - 2 * Theme.spacingLarge; height: 380; radius: 28; color: "#ee2a1440"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        // A tap on the panel stays on it: nothing under it takes it.
        MouseArea { anchors.fill: parent }
        // The character's picture: hers in the routes for men players, his in those for women players.
        VImage { objectName: "_questGirlImage"; property var components: ["Image"]; width: 84; height: 84; anchors { right: parent.right; top: parent.top; margins: 14 } }
        VImage { objectName: "_questManImage"; property var components: ["Image"]; visible: false; width: 84; height: 84; anchors { right: parent.right; top: parent.top; margins: 14 } }
        Column {
            anchors { fill: parent; margins: Theme.spacingLarge }
            spacing: 12
            VText { objectName: "_questTitleText"; width: parent.width; color: "white"; horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.fontTitle; bold: true } }
            VText { objectName: "_questAnnotationText"; width: parent.width; color: "#ffd27a"; horizontalAlignment: Text.AlignHCenter }
            VText { objectName: "_questMainText"; width: parent.width; color: "#ddffffff"; horizontalAlignment: Text.AlignHCenter }
            Row {
                objectName: "_questProgressPanel"
                anchors.horizontalCenter: parent.horizontalCenter; spacing: 10; height: 40
                VImage { objectName: "_questProgressIcon"; property var components: ["Image"]; visible: false; width: 36; height: 36 }
                VText { objectName: "_questProgressText"; color: "#ff7aa8"; wrapMode: Text.NoWrap; font.bold: true }
            }
            Column {
                objectName: "_questButtonsContainer"
                width: parent.width; spacing: 12
                QuestLinkButton { objectName: "_questButton0" }
                QuestLinkButton { objectName: "_questButton1"; visible: false }
            }
        }
    }

    // The triple offer's banner while the offer runs; a tap opens the offer. It stands over the
    // locations' button, below the date's characters and clear of the gallery's first rows.
    Rectangle {
        id: offerBanner
        objectName: "_tripleOfferBannerPanel"
        property var components: ["Button"]
        signal clicked()
        visible: false
        width: 104; height: 104; radius: 22; color: "#ffd27a"; z: 4
        anchors { right: parent.right; rightMargin: Theme.spacing; bottom: tabs.top; bottomMargin: 6 + 56 + Theme.spacing }
        MouseArea { anchors.fill: parent; onClicked: offerBanner.clicked() }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 52 }
        Image { objectName: "_remoteRawImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectFit }
        VText { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } text: "Offer"; color: "#7a2c00"; wrapMode: Text.NoWrap; font { pixelSize: Theme.fontSmall; bold: true } }
    }

    // The partner panel of a quest with a partner: the candidates to choose from, or the chosen one.
    Rectangle {
        objectName: "_onboardingPanel"
        visible: false
        width: parent.width - 2 * Theme.spacingLarge; height: 420; radius: 28; color: "#ee2a1440"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        // A tap on the panel stays on it: nothing under it takes it.
        MouseArea { anchors.fill: parent }
        VText {
            objectName: "_onboardingTitle"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing; topMargin: 24 }
            horizontalAlignment: Text.AlignHCenter; color: "white"; font { pixelSize: Theme.fontTitle; bold: true }
        }
        Item {
            objectName: "_choosePartnersWidget"
            visible: false
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 90; margins: Theme.spacing }
            height: 180
            Row { objectName: "_choosePartnersContent"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 16 }
            Text { objectName: "_choosePartnersSpinner"; anchors.centerIn: parent; text: "⏳"; font.pixelSize: 56; visible: false }
        }
        Rectangle {
            objectName: "_selectedPartnerPanel"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
            width: 150; height: 180; radius: 20; color: "#33ffffff"
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } text: "👩"; font.pixelSize: 80 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "RemoteRawImage"]; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 110; height: 110; fillMode: Image.PreserveAspectCrop }
            VText { objectName: "_name"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 } width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; wrapMode: Text.NoWrap; color: "white"; font.bold: true }
        }
        VText {
            objectName: "_onboardingButtonHint"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
            color: "#ffd27a"; wrapMode: Text.NoWrap
        }
        TapButton {
            objectName: "_onboardingButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            width: 420; height: 72; color: "#ff5a8a"
            opacity: enabled ? 1 : 0.5
            VText { objectName: "_onboardingButtonText"; anchors.centerIn: parent; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
        }
    }
    // A candidate: the photo, the first name and the frame of the chosen one.
    property Component _choosePartnerElementPrefab: Component {
        Rectangle {
            id: partnerCell
            property var components: ["Button"]
            signal clicked()
            width: 140; height: 176; radius: 20; color: "#33ffffff"
            MouseArea { anchors.fill: parent; onClicked: partnerCell.clicked() }
            Rectangle { objectName: "_selectedFrame"; anchors.fill: parent; radius: 20; color: "transparent"; border { color: "#ffd27a"; width: 4 } visible: false }
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } text: "👩"; font.pixelSize: 76 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "RemoteRawImage"]; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 104; height: 104; fillMode: Image.PreserveAspectCrop }
            VText { objectName: "_name"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 } width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; wrapMode: Text.NoWrap; color: "white"; font.bold: true }
        }
    }

    // The gallery tab: the reward photos in their groups.
    property Component _galleryItemPrefab: Component {
        Column {
            width: screen.width - 2 * Theme.spacingLarge
            spacing: 10
            VText { objectName: "_title"; width: parent.width; color: "white"; wrapMode: Text.NoWrap; elide: Text.ElideRight; font { pixelSize: Theme.fontTitle; bold: true } }
            Flow { objectName: "_photosParent"; width: parent.width; spacing: 12 }
        }
    }
    property Component _galleryPhotoPrefab: Component {
        Rectangle {
            id: photoCell
            property var components: ["Button"]
            signal clicked()
            width: 150; height: 196; radius: 16; color: "#44000000"; clip: true
            MouseArea { anchors.fill: parent; onClicked: photoCell.clicked() }
            Image { objectName: "_rawImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
            Text { objectName: "_lockedImage"; anchors.centerIn: parent; text: "🔒"; font.pixelSize: 52; visible: false }
            Text { objectName: "_hotImage"; anchors { left: parent.left; top: parent.top; margins: 8 } text: "🔥"; font.pixelSize: 40; visible: false }
            Rectangle {
                objectName: "_newSticker"; visible: false
                anchors { right: parent.right; top: parent.top; margins: 8 }
                width: 72; height: 34; radius: 17; color: "#ff3b6b"
                Text { anchors.centerIn: parent; text: "NEW"; color: "white"; font { pixelSize: 18; bold: true } }
            }
            Rectangle {
                objectName: "_priceInfoContainer"; visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                width: parent.width - 30; height: 44; radius: 22; color: "#4AC34F"
                VText { objectName: "_priceButtonText"; anchors.centerIn: parent; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
            }
        }
    }
    Flickable {
        objectName: "_gallery"
        visible: false
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: tabs.top; margins: Theme.spacingLarge }
        // The last rows scroll clear of the buttons over the tabs and of the offer's banner.
        contentHeight: galleryContent.height + 56 + Theme.spacing + (offerBanner.visible ? offerBanner.height + Theme.spacing : 0)
        clip: true
        Column { id: galleryContent; objectName: "_galleryContent"; width: parent.width; spacing: 24 }
    }

    // The dialogs tab: the location's characters with their dialogs and progress.
    property Component _dialogMarkPrefab: Component {
        Item {
            width: 56; height: 56
            Rectangle { objectName: "_currentMark"; anchors.fill: parent; radius: 28; color: "#33ffd27a"; border { color: "#ffd27a"; width: 3 } visible: false }
            Text { objectName: "_photoImage"; anchors.centerIn: parent; text: "📷"; font.pixelSize: 28 }
            Text { objectName: "_questImage"; anchors.centerIn: parent; text: "💬"; font.pixelSize: 28 }
            Rectangle {
                objectName: "_hintProgress"
                property var components: ["DatingRoutesQuestProgressPanel", "OpacityGroup", "CanvasGroupAppearController"]
                visible: false
                anchors { left: parent.left; top: parent.bottom; topMargin: 36 }
                width: questProgressText.implicitWidth + 28; height: 40; radius: 20; color: "#ff5a8a"; z: 2
                VText { id: questProgressText; objectName: "_questProgress"; anchors.centerIn: parent; color: "white"; wrapMode: Text.NoWrap; font.pixelSize: Theme.fontSmall }
            }
        }
    }
    property Component _dialogsProgressItemPrefab: Component {
        Rectangle {
            width: screen.width - 2 * Theme.spacingLarge; height: 250; radius: 24; color: "#33ffffff"
            Rectangle {
                width: 120; height: 120; radius: 60; color: "#55000000"; clip: true
                anchors { left: parent.left; top: parent.top; margins: 16 }
                Text { anchors.centerIn: parent; text: "💃"; font.pixelSize: 64 }
                Image { objectName: "_girlImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
            }
            Column {
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 152; rightMargin: 16; topMargin: 16 }
                spacing: 10
                z: 1
                VText { objectName: "_nameText"; width: parent.width; color: "white"; wrapMode: Text.NoWrap; elide: Text.ElideRight; font { pixelSize: Theme.fontTitle; bold: true } }
                Row { objectName: "_content"; spacing: 10; height: 56 }
                Rectangle {
                    width: parent.width; height: 16; radius: 8; color: "#33000000"
                    VImage {
                        id: girlFill
                        objectName: "_progressBar"
                        property var components: ["Image"]
                        anchors.fill: parent
                        Rectangle { width: parent.width * girlFill.fillAmount; height: parent.height; radius: 8; color: "#ff7aa8" }
                    }
                }
            }
            Item {
                anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
                width: 220; height: 56
                TapButton {
                    id: talkButton
                    objectName: "_button"
                    components: ["Animator", "Button"]
                    property QtObject params: null
                    // Each "IsAnim" trigger plays the attention pulse once.
                    property int pulse: params ? params.IsAnim || 0 : 0
                    onPulseChanged: if (pulse > 0) pulseAnimation.restart()
                    SequentialAnimation {
                        id: pulseAnimation
                        NumberAnimation { target: talkButton; property: "scale"; to: 1.12; duration: 180; easing.type: Easing.OutQuad }
                        NumberAnimation { target: talkButton; property: "scale"; to: 1; duration: 240; easing.type: Easing.InOutQuad }
                    }
                    anchors.fill: parent; color: "#ff5a8a"
                    VText { objectName: "_buttonText"; anchors.centerIn: parent; color: "white"; wrapMode: Text.NoWrap; font { bold: true; capitalization: Font.Capitalize } }
                }
                TapButton { objectName: "_disabledButton"; anchors.fill: parent; color: "#66000000"; visible: false }
            }
            VText { objectName: "_allCompleteText"; visible: false; anchors { right: parent.right; bottom: parent.bottom; margins: 24 } text: "All dialogues done"; color: "#ffd27a"; wrapMode: Text.NoWrap; font.bold: true }
            Rectangle {
                objectName: "_comingSoonStubPanel"; visible: false; z: 2
                anchors.fill: parent; radius: 24; color: "#cc2a1440"
                VText { anchors.centerIn: parent; text: "Coming soon"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: Theme.fontTitle; bold: true } }
            }
        }
    }
    Rectangle {
        objectName: "_dialogsProgress"
        visible: false
        // Over the offer's banner, which belongs to the date: it would cover the first row's talk.
        z: 4.5
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: tabs.top; topMargin: Theme.spacing; bottomMargin: Theme.spacing }
        color: "#2a1440"
        // The tutorial's second step points at the first character's row.
        Item { objectName: "_holeRt"; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 72 } height: 220 }
        TapButton {
            objectName: "_dialogsProgressClose"
            width: 56; height: 56; radius: 28; color: "#33ffffff"
            anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
            Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 26 }
        }
        Flickable {
            anchors { fill: parent; topMargin: 80; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            contentHeight: dialogsColumn.height
            clip: true
            Column {
                id: dialogsColumn
                width: parent.width; spacing: 16
                Column { objectName: "_dialogsProgressContent"; width: parent.width; spacing: 16 }
                Rectangle { objectName: "_fakeGirlsPanel"; width: parent.width; height: 120; radius: 24; color: "#22ffffff"
                    Text { anchors.centerIn: parent; text: "💃 💃"; opacity: 0.4; font.pixelSize: 56 } }
                VText { objectName: "_fakeTextPanel"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "New girls are on their way"; color: "#bbffffff" }
                Rectangle { objectName: "_fakeHeroinePanel"; visible: false; width: parent.width; height: 160; radius: 24; color: "#33ffd27a"
                    VText { anchors.centerIn: parent; text: "A new heroine is coming soon"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: Theme.fontTitle; bold: true } } }
            }
        }
    }

    // The tabs: the date (the scene), the dialogs and the gallery.
    Row {
        id: tabs
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacing }
        spacing: Theme.spacing
        TapButton {
            objectName: "_dateToggle"
            width: (screen.width - 4 * Theme.spacing) / 3; height: 64; color: "#ff5a8a"
            VText { objectName: "_dateToggleText"; anchors.centerIn: parent; text: "Date"; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
        }
        TapButton {
            objectName: "_dialogProgressToggle"
            Text { objectName: "_dialogsHandHint"; visible: false; anchors { right: parent.right; bottom: parent.top; bottomMargin: -10 } text: "👇"; font.pixelSize: 44; z: 2 }
            width: (screen.width - 4 * Theme.spacing) / 3; height: 64; color: "#55000000"
            VText { anchors.centerIn: parent; text: "Dialogues"; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
        }
        TapButton {
            objectName: "_galleryToggle"
            width: (screen.width - 4 * Theme.spacing) / 3; height: 64; color: "#55000000"
            VText { objectName: "_galleryToggleText"; anchors.centerIn: parent; text: "Gallery"; color: "white"; wrapMode: Text.NoWrap; font.bold: true }
        }
    }

    // The dialog player.
    Rectangle {
        objectName: "_dialogsPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height * 0.62
        color: "#dd1c0c2c"
        TapButton { objectName: "_dialogPanelButton"; anchors.fill: parent; radius: 0; color: "transparent" }
        Item {
            id: dialogGirl
            objectName: "_girlPanelContainer"
            width: 260; height: 260
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -40 }
        }
        Text { objectName: "_girlEmotion"; anchors { left: dialogGirl.right; top: dialogGirl.top; topMargin: 20 } font.pixelSize: 72 }
        VText {
            objectName: "_counterText"
            anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
            color: "#bbffffff"; wrapMode: Text.NoWrap
        }
        VText {
            objectName: "_flirtPointsText"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
            color: "#ff7aa8"; wrapMode: Text.NoWrap; font { pixelSize: 30; bold: true }
        }
        // The flirt-points bar; a tap tells what filling it gives.
        Rectangle {
            objectName: "_flirtProgressBar"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.spacing }
            width: 360; height: 40; radius: 20; color: "#44000000"
            Rectangle { objectName: "_progressBarFill"; anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 0; radius: 20; color: "#ff5a8a" }
            VText { objectName: "_progressBarText"; anchors.centerIn: parent; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 26; bold: true } }
            Text { objectName: "_progressBarIndicator"; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: -20 } text: "💗"; font.pixelSize: 40 }
            TapButton { objectName: "_progressBarButton"; anchors.fill: parent; color: "transparent" }
            Rectangle {
                objectName: "_hint"
                property var components: ["OpacityGroup", "PopupWithText"]
                visible: false
                width: 420; height: 90
                anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 10 }
                radius: Theme.radiusMedium
                color: Theme.panel
                Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: -11; z: -0.5 }
                Text {
                    objectName: "_description"
                    anchors { fill: parent; margins: 12 }
                    wrapMode: Text.WordWrap; textFormat: Text.StyledText
                    verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
        }
        VText {
            objectName: "_barRewardText"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.spacing; topMargin: 60 }
            color: "#ffd54a"; wrapMode: Text.NoWrap; font { pixelSize: 26; bold: true }
        }
        LineView { objectName: "_narratorLineWithAnswers"; nameColor: "#bbffffff" }
        LineView { objectName: "_userLineWithAnswers"; nameColor: "#9ed8ff" }
        LineView { objectName: "_lineWithAnswers" }
        LineView { objectName: "_opponentLineWithAnswers"; nameColor: "#ffc46b" }
        // The paid-content tutorial: what the marks on paid answers mean, before the line they are on.
        Rectangle {
            objectName: "_tutorialPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge; topMargin: 120 }
            height: tutorialColumn.height + 2 * Theme.spacingLarge; radius: 28; color: "#ee3a1c5c"
            border { color: "#ffd27a"; width: 3 }
            MouseArea { anchors.fill: parent }
            Column {
                id: tutorialColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
                spacing: 18
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💎 ▶"; font.pixelSize: 56 }
                VText {
                    objectName: "_tutorialText"
                    width: parent.width; horizontalAlignment: Text.AlignHCenter; color: "white"; font.pixelSize: Theme.fontTitle
                    text: "Some answers open special moments: they cost coins, or a short video where you see ▶"
                }
                TapButton {
                    objectName: "_tutorialContinueButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.6; height: 76; color: "#4AC34F"
                    VText { anchors.centerIn: parent; text: "Continue"; color: "white"; wrapMode: Text.NoWrap; font { pixelSize: 28; bold: true } }
                }
            }
        }
        Item { objectName: "_flyingItemContent"; anchors.fill: parent; z: 5 }
    }

    // The screen tutorial's shadow, its hole cut at the step's target, and its hint.
    Item {
        objectName: "_hole"
        property var components: ["TutorialShadowHole"]
        anchors.fill: parent
        visible: false
        z: 20
        Item { id: tutorialCut; objectName: "shadowHole" }
        // The shade is drawn whole and the hole cut out of it by a mask of the hole's shape, a
        // rounded rectangle where the target is; the control below shows through the hole.
        Rectangle { id: tutorialShade; anchors.fill: parent; color: "#b3140626"; visible: false }
        Item {
            id: tutorialCutShape
            anchors.fill: parent
            visible: false
            Rectangle {
                x: tutorialCut.x - 4; y: tutorialCut.y - 4
                width: tutorialCut.width + 8; height: tutorialCut.height + 8
                radius: Math.min(Theme.radiusMedium, Math.min(width, height) / 2)
                color: "black"
            }
        }
        OpacityMask { anchors.fill: parent; source: tutorialShade; maskSource: tutorialCutShape; invert: true }
        // Clear strips around the hole stop the taps that land on the shade; a tap in the hole
        // reaches the control below it.
        Rectangle { objectName: "leftShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
        Rectangle { objectName: "rightShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
        Rectangle { objectName: "topShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
        Rectangle { objectName: "bottomShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
    }
    Rectangle {
        objectName: "_tutorialHint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 21
        width: 320; height: 100
        radius: Theme.radiusMedium
        color: Theme.panel
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap; textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }

    Rectangle {
        objectName: "_hintLocation"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 320; height: 100
        radius: Theme.radiusMedium
        color: Theme.panel
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap; textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
