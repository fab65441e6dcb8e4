import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/VoiceRooms"

// The speakers room: the title and listeners, eight slots (slot 1 the owner's), the chat with its
// input and send button, the cooldown hint, the leave button and the invite button.
Rectangle {
    id: screen
    property var components: ["SpeakersRoomScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    // The right-hand strip the banners and the feature buttons stand in; the admin message and the
    // chat keep clear of it.
    readonly property real sideWidth: Math.max(sideColumn.width, buttonPanel.width * buttonPanel.scale)
    Rectangle {
        id: leave
        objectName: "_leaveButton"
        property var components: ["Button"]
        signal clicked()
        width: leaveText.implicitWidth + 36; height: 56; radius: 28
        color: Theme.surface
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { id: leaveText; anchors.centerIn: parent; text: "Leave"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: leave.clicked() }
    }
    // The bar: the room's icon (the settings), its running title, the owner's message button or
    // the listener's favourite toggle, the counts.
    Item {
        id: topPanel
        objectName: "_topPanel"
        property var components: ["SpeakersRoomTopPanel"]
        anchors { left: leave.right; right: parent.right; leftMargin: 8; rightMargin: Theme.spacing; verticalCenter: leave.verticalCenter }
        height: 64
        Rectangle {
            id: settings
            objectName: "_settingsButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 14
            color: Theme.surface
            clip: true
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🎙️"; font.pixelSize: 26 }
            Image {
                objectName: "_roomIcon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
            Text {
                objectName: "_settingsIcon"
                visible: false
                anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                text: "⚙"; color: Theme.textOnDark
                style: Text.Outline; styleColor: "black"
                font { family: Theme.fontFamily; pixelSize: 20; bold: true }
            }
            MouseArea { anchors.fill: parent; onClicked: settings.clicked() }
        }
        Item {
            objectName: "_moveTitle"
            property var components: ["AnimatedMoveTextView"]
            anchors { left: settings.right; right: barButtons.left; leftMargin: 8; rightMargin: 8; verticalCenter: parent.verticalCenter }
            height: 40
            clip: true
            Item {
                objectName: "_textRt"
                // Held at the left edge: the title starts there however wide the bar's buttons leave it.
                anchors.left: parent.left
                width: roomTitle.implicitWidth; height: parent.height
                Text {
                    id: roomTitle
                    objectName: "_roomTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
            }
        }
        Row {
            id: barButtons
            anchors { right: counts.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 8
            Rectangle {
                id: adminButton
                objectName: "_adminMessageButton"
                property var components: ["Button"]
                signal clicked()
                visible: false
                width: 56; height: 56; radius: 28
                color: Theme.surface
                Text { anchors.centerIn: parent; text: "📢"; font.pixelSize: 24 }
                MouseArea { anchors.fill: parent; onClicked: adminButton.clicked() }
            }
            // The player's own league points: the way to the leagues.
            Rectangle {
                id: league
                objectName: "_leagueStatPanel"
                property var components: ["Button", "SpeakerRoomLeagueStatPanel"]
                signal clicked()
                width: 56; height: 56; radius: 28
                color: Theme.surface
                Column {
                    anchors.centerIn: parent
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🏅"; font.pixelSize: 20 }
                    Text {
                        objectName: "_valueText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: 13; bold: true }
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: league.clicked() }
            }
            Item {
                objectName: "_favoriteView"
                property var components: ["SpeakersRoomFavoriteButtonView"]
                visible: false
                width: 56; height: 56
                Rectangle {
                    id: favoriteButton
                    objectName: "_favoriteButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent; radius: 28
                    color: Theme.surface
                    Text { objectName: "_favorite"; anchors.centerIn: parent; text: "★"; color: "#ffd54a"; font { family: Theme.fontFamily; pixelSize: 28 } }
                    Text { objectName: "_notFavorite"; anchors.centerIn: parent; text: "☆"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: 28 } }
                    MouseArea { anchors.fill: parent; onClicked: favoriteButton.clicked() }
                }
            }
        }
        Column {
            id: counts
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 2
            Item {
                id: topListeners
                objectName: "_topListenersButton"
                property var components: ["Button"]
                signal clicked()
                width: Math.max(56, playersRow.implicitWidth); height: 28
                Row {
                    id: playersRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text { text: "👥"; font.pixelSize: 20 }
                    Text { objectName: "_playersCounter"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                MouseArea { anchors.fill: parent; onClicked: topListeners.clicked() }
            }
            // The room's points.
            Item {
                width: Math.max(56, pointsRow.implicitWidth); height: 28
                Row {
                    id: pointsRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text { text: "🏆"; font.pixelSize: 20 }
                    Text { objectName: "_pointCounter"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
    }
    Flow {
        id: slotGrid
        anchors { left: parent.left; right: parent.right; top: leave.bottom; margins: Theme.spacing }
        spacing: 10
            Rectangle {
                id: slot1
                objectName: "_slot1"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot1Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot1FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.accent
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "👑"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot1Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot1.clicked() }
            }
            Rectangle {
                id: slot2
                objectName: "_slot2"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot2Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot2FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot2Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot2.clicked() }
            }
            Rectangle {
                id: slot3
                objectName: "_slot3"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot3Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot3FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot3Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot3.clicked() }
            }
            Rectangle {
                id: slot4
                objectName: "_slot4"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot4Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot4FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot4Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot4.clicked() }
            }
            Rectangle {
                id: slot5
                objectName: "_slot5"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot5Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot5FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot5Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot5.clicked() }
            }
            Rectangle {
                id: slot6
                objectName: "_slot6"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot6Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot6FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot6Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot6.clicked() }
            }
            Rectangle {
                id: slot7
                objectName: "_slot7"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot7Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot7FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot7Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot7.clicked() }
            }
            Rectangle {
                id: slot8
                objectName: "_slot8"
                property var components: ["Button"]
                // Lit while the slot's player speaks.
                Rectangle {
                    objectName: "_slot8Speaking"
                    visible: false
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border { color: Theme.gold; width: 4 }
                }
                // Shown while the seated beginner may still be given the free gift.
                Text {
                    objectName: "_slot8FreeGift"
                    visible: false
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    text: "🎁"; font.pixelSize: 22
                }
                signal clicked()
                width: (slotGrid.width - 3 * slotGrid.spacing) / 4; height: 120
                radius: Theme.radiusMedium
                color: Theme.surface
                opacity: enabled ? 1 : 0.7
                Text { anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter } text: "🎙️"; font.pixelSize: 34 }
                Text {
                    objectName: "_slot8Text"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                MouseArea { anchors.fill: parent; onClicked: slot8.clicked() }
            }
    }
    Rectangle {
        id: adminMessage
        objectName: "_adminMessagePanel"
        anchors { left: parent.left; right: parent.right; top: slotGrid.bottom; margins: Theme.spacing; rightMargin: Theme.spacing + screen.sideWidth + Theme.spacingSmall }
        height: Math.max(56, adminText.implicitHeight + 20)
        radius: Theme.radiusMedium
        color: Theme.surfaceDim
        visible: false
        Text {
            id: adminText
            objectName: "_adminMessageText"
            visible: false
            anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    ListView {
        objectName: "_chatList"
        property var components: ["SpeakersChatListAdapter"]
        anchors { left: parent.left; right: parent.right; top: adminMessage.visible ? adminMessage.bottom : slotGrid.bottom; bottom: inputRow.top; margins: Theme.spacing
                  rightMargin: Theme.spacing + screen.sideWidth + Theme.spacingSmall }
        clip: true
        spacing: 6
        delegate: VListItem {
            id: chatRow
            property var components: ["SpeakersChatLineItem", "Button"]
            signal clicked()
            width: ListView.view ? ListView.view.width : 0
            height: Math.max(64, lineColumn.implicitHeight + 16)
            MouseArea { anchors.fill: parent; onClicked: chatRow.clicked() }
            Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.surface; opacity: 0.8 }
            // The player's own line that did not go.
            Text {
                objectName: "_failedMark"
                visible: false
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: "!"
                color: Theme.accent
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Column {
                id: lineColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
                // The author's name: a press opens the player's menu, a press elsewhere on the row the line's.
                Item {
                    id: authorButton
                    objectName: "_authorButton"
                    property var components: ["Button"]
                    signal clicked()
                    width: Math.min(parent.width, authorText.implicitWidth); height: authorText.implicitHeight
                    Text { id: authorText; objectName: "_author"; width: parent.parent.width; textFormat: Text.PlainText; elide: Text.ElideRight; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: authorButton.clicked() }
                }
                Text { objectName: "_text"; width: parent.width; textFormat: Text.PlainText; elide: Text.ElideRight; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                // A sticker, or a picture's preview.
                Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; visible: false; width: 96; height: visible ? 96 : 0; fillMode: Image.PreserveAspectFit }
            }
        }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: inputRow.top; bottomMargin: 6 }
        width: Math.min(parent.width - 2 * Theme.spacing, hintText.implicitWidth + 32); height: 48; radius: 24
        color: Theme.surfaceRaised
        visible: hintText.visible
        z: 3
    }
    Text {
        id: hintText
        objectName: "_hint"
        z: 3
        anchors { horizontalCenter: parent.horizontalCenter; bottom: inputRow.top; bottomMargin: 18 }
        width: Math.min(parent.width - 2 * Theme.spacing - 24, implicitWidth)
        visible: false
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    // The room's sound switch while its voice channel runs; the microphone is the slot's.
    VoicePanel {
        objectName: "_voicePanel"
        visible: false
        anchors { right: parent.right; rightMargin: Theme.spacing; bottom: inputRow.top; bottomMargin: Theme.spacingSmall }
    }
    Row {
        id: inputRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        spacing: Theme.spacingSmall
        Rectangle {
            id: subMenu
            objectName: "_subMenuButton"
            property var components: ["Button"]
            signal clicked()
            width: 60; height: 60; radius: 30
            color: Theme.surface
            Text { anchors.centerIn: parent; text: "☰"; color: Theme.textOnDark; font.pixelSize: 26 }
            MouseArea { anchors.fill: parent; onClicked: subMenu.clicked() }
        }
        Rectangle {
            id: invite
            objectName: "_inviteFriendButton"
            property var components: ["Button"]
            signal clicked()
            width: 60; height: 60; radius: 30
            color: Theme.surface
            Text { anchors.centerIn: parent; text: "👤+"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: invite.clicked() }
        }
        Rectangle {
            id: players
            objectName: "_playersButton"
            property var components: ["Button"]
            signal clicked()
            width: 60; height: 60; radius: 30
            color: Theme.surface
            Text { anchors.centerIn: parent; text: "📋"; font.pixelSize: 24 }
            MouseArea { anchors.fill: parent; onClicked: players.clicked() }
        }
        Rectangle {
            id: gifts
            objectName: "_giftButton"
            property var components: ["Button"]
            signal clicked()
            width: 60; height: 60; radius: 30
            color: Theme.surface
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 26 }
            MouseArea { anchors.fill: parent; onClicked: gifts.clicked() }
        }
        VInputField {
            objectName: "_messageInput"
            width: parent.width - 300 - 5 * Theme.spacingSmall
            height: 60
            placeholderText: "Say something"
        }
        Rectangle {
            id: send
            objectName: "_sendButton"
            property var components: ["Button"]
            signal clicked()
            width: 60; height: 60; radius: 30
            color: Theme.accent
            opacity: enabled ? 1 : 0.5
            Text { anchors.centerIn: parent; text: "➤"; color: "white"; font.pixelSize: 28 }
            MouseArea { anchors.fill: parent; onClicked: send.clicked() }
        }
    }
    // The gift flights over the slots.
    // Beside the chat: the dating routes' banner (what the routes expect now) or, where it does
    // not show, the pets' tile.
    Column {
        id: sideColumn
        anchors { right: parent.right; top: slotGrid.bottom; margins: Theme.spacing }
        spacing: 10
        z: 2
        Rectangle {
            id: routesBanner
            objectName: "_datingRoutesRoomButton"
            property var components: ["Button", "DatingRoutesRoomButton"]
            signal clicked()
            visible: false
            width: 150; height: routesColumn.height + 16; radius: Theme.radiusMedium
            color: Theme.surfaceRaised
            border { color: Theme.gold; width: 2 }
            Column {
                id: routesColumn
                width: parent.width - 12
                anchors.centerIn: parent
                spacing: 2
                Text { text: "💌"; font.pixelSize: 24; anchors.horizontalCenter: parent.horizontalCenter }
                VText {
                    objectName: "_titleText"
                    width: parent.width
                    textFormat: Text.StyledText
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font { pixelSize: 12; bold: true }
                }
                Item {
                    objectName: "_progressPanel"
                    property var components: ["DatingRoutesQuestProgressPanel"]
                    visible: false
                    width: parent.width; height: visible ? routesProgress.implicitHeight : 0
                    VText { id: routesProgress; objectName: "_questProgress"; width: parent.width; textFormat: Text.StyledText; font.pixelSize: 11 }
                }
            }
            Rectangle {
                objectName: "_alertIcon"
                visible: false
                width: 20; height: 20; radius: 10
                anchors { left: parent.left; top: parent.top; margins: -4 }
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "!"; color: "white"; font { pixelSize: 13; bold: true } }
            }
            MouseArea { anchors.fill: parent; onClicked: routesBanner.clicked() }
        }
        Rectangle {
            id: petsBanner
            objectName: "_petsLobbyButton"
            property var components: ["Button", "PetsLobbyButton"]
            signal clicked()
            visible: false
            width: 72; height: 72; radius: Theme.radiusMedium
            color: Theme.surfaceRaised
            border { color: Qt.lighter(Theme.surfaceRaised, 1.3); width: 2 }
            VImage {
                objectName: "_petsSprite"
                property var components: ["Image", "PetsSpriteChanger"]
                width: 34; height: 34
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                emoji: "🐾"
            }
            VText {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                text: "Pets"
                color: Theme.textOnDark
                font.pixelSize: 12
            }
            Rectangle {
                objectName: "_tutorialIcon"
                width: 20; height: 20; radius: 10
                color: Theme.accent
                visible: false
                anchors { right: parent.right; top: parent.top; margins: -5 }
                Text { anchors.centerIn: parent; text: "!"; color: "white"; font { pixelSize: 13; bold: true } }
            }
            Rectangle {
                objectName: "_petTimer"
                property var components: ["Timer"]
                visible: false
                width: petTimerText.implicitWidth + 10; height: 18; radius: 9
                color: "#ff8c28"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -8 }
                Text { id: petTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText
                       color: "white"; font { pixelSize: 11; bold: true } }
            }
            MouseArea { anchors.fill: parent; onClicked: petsBanner.clicked() }
        }
    }
    // The room's feature buttons, under the banners, two a row.
    RoomButtonPanel {
        id: buttonPanel
        objectName: "_buttonPanel"
        width: 2 * 84 + spacing
        anchors { right: parent.right; rightMargin: Theme.spacing }
        y: slotGrid.y + slotGrid.height + 100
        scale: 0.5
        transformOrigin: Item.TopRight
        z: 2
    }
    // The fruit roulette opens here, over the slots, the banners and the side panel.
    Item { objectName: "_fruitRouletteLayer"; anchors.fill: parent; z: 10 }
    Item {
        objectName: "_giftAnimations"
        property var components: ["FieldGiftSpeakersAnimator"]
        anchors.fill: parent
        property Component _giftFlightTemplate: Component {
            Text { text: "🎁"; font.pixelSize: 40 }
        }
    }
    // The players' rich entrance effects, over the slots and the chat.
    RichEffectsRoom { objectName: "_richEffects"; anchors.fill: parent }
    // The input rests under this cover after a line; a press tells how long.
    Rectangle {
        id: lockedArea
        objectName: "_lockedArea"
        property var components: ["Button"]
        signal clicked()
        anchors { left: inputRow.left; right: inputRow.right; top: inputRow.top; bottom: inputRow.bottom; leftMargin: 180 + 3 * Theme.spacingSmall }
        radius: 30
        color: Theme.overlay
        visible: false
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: lockedArea.clicked() }
    }
    // The sliding panels and menus cover the strip of banners and buttons.
    Item {
        objectName: "_settingsPanel"
        property var components: ["SpeakersMenuSettingsPanel"]
        anchors.fill: parent
        z: 3
        SpeakersRoomEditPanel {
            objectName: "_ownerBlock"
            property var components: ["OwnerBlockView"]
            anchors.fill: parent
            visible: false
            heading: "Room settings"
            confirmText: "Save"
            showCost: false
            showEdit: true
        }
        SpeakersSpectatorBlock {
            objectName: "_spectatorBlock"
            anchors.fill: parent
            visible: false
        }
    }
    SpeakersPlayerListPanel {
        objectName: "_menuPlayerListPanel"
        anchors.fill: parent
        z: 3
        visible: false
    }
    Rectangle {
        objectName: "_menuButtonsPanel"
        property var components: ["SpeakersMenuButtonsPanel"]
        // A button's look by its kind: "Kind=picture|text key|text|picture off|text key off|text off|
        // caption colour|countdown picture"; the "off" look is a muted slot's mute and a locked
        // slot's lock.
        property string buttonsViewData: "Profile=emoji:👤|speakers_menu_profile|Profile||||#ffffff|;"
            + "Message=emoji:✉️|speakers_menu_message|Write a message||||#ffffff|;"
            + "RoomKick=emoji:🚪|speakers_menu_kick|Remove from room||||#ff8a8a|;"
            + "SlotFree=emoji:🪑|speakers_menu_slot_free|Free the slot||||#ffffff|;"
            + "SlotLock=emoji:🔒|speakers_menu_slot_lock|Lock slot|emoji:🔓|speakers_menu_slot_unlock|Unlock slot|#ffffff|;"
            + "SlotMute=emoji:🔇|speakers_menu_slot_mute|Mute|emoji:🔊|speakers_menu_slot_unmute|Unmute|#ffffff|;"
            + "SlotInvite=emoji:➕|speakers_menu_slot_invite|Invite to the slot||||#ffffff|;"
            + "Mention=emoji:💬|speakers_menu_mention|Mention||||#ffffff|;"
            + "Albums=emoji:📔|speakers_menu_albums|Albums||||#ffffff|;"
            + "OffersBlock=emoji:🎁|speakers_menu_offers|Offers||||#ffd54a|emoji:⏰;"
            + "Clans=emoji:🛡️|speakers_menu_clans|My clan||||#ffffff|;"
            + "ClanSearch=emoji:🔍|speakers_menu_clan_search|Find a clan||||#ffffff|"
        property Component _buttonTemplate: Component { SpeakersMenuButton { width: menuFlow.cell } }
        anchors.fill: parent
        z: 3
        visible: false
        color: Theme.overlay
        MouseArea { anchors.fill: parent }
        // Where the gift shop of the menu's player stands: below the menu, to the screen's foot.
        Item {
            objectName: "_giftShopPlaceholder"
            anchors { left: parent.left; right: parent.right; top: menuSheet.bottom; bottom: parent.bottom; topMargin: Theme.spacingSmall }
        }
        // The menu hangs under the room's bar.
        Rectangle {
            id: menuSheet
            objectName: "_menuSheet"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 72 }
            height: menuColumn.implicitHeight + 2 * Theme.spacingLarge
            radius: Theme.radiusLarge
            color: Theme.backgroundBottom
            Column {
                id: menuColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacingLarge }
                spacing: Theme.spacingSmall
                Item {
                    width: parent.width; height: 56
                    Text {
                        objectName: "_menuTitle"
                        anchors { left: parent.left; right: menuClose.left; verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                    }
                    CloseButton { id: menuClose; objectName: "_menuCloseButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
                }
                // The player's card: on a slot or not, the points, the report.
                Item {
                    objectName: "_profilePanel"
                    property var components: ["SpeakersProfilePanel"]
                    visible: false
                    width: parent.width; height: 44
                    Row {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        spacing: Theme.spacingSmall
                        // The player's picture, where the gifts of the menu's shop fly.
                        PlayerIcon { objectName: "_playerIconStub"; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
                        Text { objectName: "_micIcon"; visible: false; text: "🎙️"; font.pixelSize: 22 }
                        Text { text: "🏆"; font.pixelSize: 20 }
                        Text {
                            objectName: "_userPoints"
                            textFormat: Text.PlainText
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                    }
                    Rectangle {
                        id: complain
                        objectName: "_complainButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: 120; height: 40; radius: 20
                        color: Theme.surface
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        Text { anchors.centerIn: parent; text: "Report"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: complain.clicked() }
                    }
                }
                // Four buttons a row: the menu stays low, and the player's gift shop has the room below it.
                Flow {
                    id: menuFlow
                    objectName: "_menuButtonPlaceholder"
                    width: parent.width
                    spacing: Theme.spacingSmall
                    property real cell: (width - 3 * spacing) / 4
                }
            }
        }
    }
    // The menu of a pressed chat line comes from its two templates, made once for every chat.
    Item {
        objectName: "_popupMenu"
        property var components: ["ChatPopupMenu"]
        z: 3
        visible: false
    }
}
