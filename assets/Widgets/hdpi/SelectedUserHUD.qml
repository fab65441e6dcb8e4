import QtQuick
import "../../Common"

// The player card over the table: a copy of the tapped seat, the player's name, age and about text,
// VIP badge, medals and courtship, and the actions the local player may take. The plain form is a
// panel over the top of the table; the universal form lays the seat copy, the name and the buttons out
// from its placeholders, seat by seat, over the top of the table too.
Item {
    id: card
    property var components: ["SelectedUserHUD"]
    property bool universal: false
    // The universal form's buttons start below the seat copy; the panel ends below them and the shop
    // below that.
    readonly property real universalButtonsTop: panelTop + 8 + universalCopySize + 8
    readonly property real universalCopySize: 74
    // The foot of the universal form's panel: below the buttons, and the courtship when it shows.
    readonly property real universalPanelBottom: universalButtonsBottom + (universal && courtshipPanel.visible ? courtshipPanel.height + 8 : 0)
    readonly property real universalButtonsBottom: universalButtonsTop + buttonsFlow.height + 8 + vorlPassSlot.height
    // Where the card's panel starts: below the top panel's counters, which stay over the shop.
    property real panelTop: 128
    visible: false
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "#8c1a0b2b" }
    // A tap beside the card closes it (the gift shop that opens with it is drawn above and keeps
    // its own taps).
    Item {
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // Where the gift shop stands beside the plain form: below the card, so that none of the card's
    // buttons is under the shop.
    Item {
        objectName: card.universal ? "" : "_staticShopRt"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.max(0, Math.min(600, card.height - cardPanel.y - cardPanel.height - 8))
    }

    // The universal form's places, one per seat position: the seat copy in the panel's top corner on
    // the seat's side of the table, the name line beside it, the buttons below and the shop at the
    // foot. On the seat itself the copy would lie under the panel (the upper seats) or under the
    // shop (the others).
    Item {
        objectName: card.universal ? "_placeholders" : ""
        anchors.fill: parent
        Repeater {
            model: card.universal ? 12 : 0
            Item {
                id: place
                objectName: "placeholder" + index
                readonly property int side: index === 0 || index === 6 ? 1 : index < 6 ? 2 : 0
                readonly property bool upper: index <= 2 || index >= 10
                property var components: ["UserSelectedSlotPlaceholder"]
                property int nameAndAgeTextAligment: side
                property int achievementMedalsAlignment: side
                property int elementsPriorityAlignment: upper ? side : 6 + side
                property int followBottonSiblingIndex: side === 1 ? 0 : -1
                anchors.fill: parent
                Item {
                    objectName: "playerSlot"
                    x: place.side === 2 ? card.width - 30 - width : 30
                    y: card.panelTop + 8
                    width: card.universalCopySize; height: card.universalCopySize
                }
                // The name line and the buttons over the top of the table, as in the plain form:
                // the gift shop that opens with the card fills the lower part of the screen.
                Item {
                    objectName: "nameWithAdditionInfo"
                    x: place.side === 2 ? 24 : 30 + card.universalCopySize + 12
                    width: card.width - 54 - card.universalCopySize - 12
                    y: card.panelTop + 8; height: 60
                }
                Item {
                    objectName: "buttonsSlot"
                    x: 20; width: card.width - 40
                    y: card.universalButtonsTop; height: card.universalButtonsBottom - y
                }
                // Below the panel, so that none of the card's buttons is under the shop.
                Item { objectName: "giftsListSlot"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                       height: Math.max(0, Math.min(600, card.height - card.universalPanelBottom - 22)) }
                Item { objectName: "multiGiftsPanelSlot"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                       height: Math.max(0, Math.min(640, card.height - card.universalPanelBottom - 22)) }
            }
        }
    }

    Rectangle {
        id: cardPanel
        objectName: "_card"
        visible: !card.universal
        // Over the top of the table: the gift shop that opens with the card fills the lower part of
        // the screen and stays in reach.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: card.panelTop }
        width: Math.min(parent.width - 40, 340); height: 150 + buttonsFlow.height + vorlPassSlot.height
        radius: Theme.radiusLarge; color: "#fbf7ff"
        SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1; strength: 0.4 }
        MouseArea { anchors.fill: parent }
    }
    // The universal form's panel behind the name line and the buttons.
    Rectangle {
        visible: card.universal
        x: 12; width: card.width - 24
        y: card.panelTop; height: card.universalPanelBottom - y + 14
        radius: Theme.radiusLarge; color: "#fbf7ff"
        SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1; strength: 0.4 }
        MouseArea { anchors.fill: parent }
    }

    // The copy of the seat.
    Item {
        objectName: "_playerSlot"
        property var components: ["PlayerSlotHUD", "Animator"]
        property bool kicked: false
        property bool kickedGold: false
        property bool presence: false
        x: card.universal ? 0 : (card.width - Math.min(card.width - 40, 340)) / 2 + 18
        y: card.universal ? 0 : card.panelTop + 18
        width: 84; height: 84
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#f3a6c8"
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 } }
        PlayerIcon { objectName: "_playerIcon"; x: -2; y: -2; width: 88; height: 88 }
        Rectangle {
            visible: parent.presence && (parent.kicked || parent.kickedGold)
            anchors { top: parent.top; left: parent.left; margins: -6 }
            width: 28; height: 28; radius: 14; color: parent.kickedGold ? Theme.gold : "#ff6b8a"
            Text { anchors.centerIn: parent; text: "🥾"; font.pixelSize: 15 }
        }
        Item {
            objectName: "_partnerView"
            property var components: ["FlirtationRoomPartnerView"]
            property string admirerFrameSprite: "emoji:💗"
            property string partnerFrameSprite: "emoji:💍"
            visible: false
            anchors { right: parent.right; bottom: parent.bottom; margins: -8 }
            width: 34; height: 34
            Rectangle { anchors.fill: parent; radius: 17; color: "white"; border { color: "#ff4f8b"; width: 2 } clip: true
                        Image { objectName: "_avatar"; property var components: ["RawPicture"]; anchors { fill: parent; margins: 2 }
                                fillMode: Image.PreserveAspectCrop } }
            VImage { objectName: "_frameImage"; property var components: ["Image"]; x: 20; y: -6; width: 18; height: 18 }
        }
        Item {
            objectName: "_zoomPhotoButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // The name line: the name and age, and the VIP badge with the medals.
    Column {
        objectName: "_nameWithAdditionInfoHUD"
        property var components: ["NameWithAdditionInfoHUD"]
        property int childAlignment: 0
        x: card.universal ? 20 : playerSlotCopy.x + 98
        y: card.universal ? 0 : playerSlotCopy.y + 4
        width: card.universal ? card.width - 40 : Math.min(card.width - 40, 340) - 134
        spacing: 4
        Row {
            objectName: "_nameAndAgeCaptionContainer"
            property int childAlignment: 0
            x: parent.childAlignment === 0 ? 0 : parent.childAlignment === 1 ? (parent.width - width) / 2 : parent.width - width
            Text { objectName: "_nameCaption"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
            Text { objectName: "_ageCaption"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 22 } }
        }
        Row {
            objectName: "_additionInfoContainer"
            property int childAlignment: 0
            x: parent.childAlignment === 0 ? 0 : parent.childAlignment === 1 ? (parent.width - width) / 2 : parent.width - width
            spacing: 6
            Item {
                objectName: "_vipSystemBadge"
                property var components: ["VipSystemBadgePanelExtendedUi"]
                property string badgeSprites: "2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑"
                visible: false
                width: 30; height: 30
                VImage { objectName: "_image"; property var components: ["Image"]; anchors.fill: parent }
                Item {
                    objectName: "_vipSystemBadgeButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Row {
                objectName: "_achievementMedalsPanel"
                property var components: ["AchievementMedalsPanel"]
                visible: false
                property Component _medalTemplate: Component {
                    Item {
                        property var components: ["AchievementMedalView"]
                        width: 26; height: 26
                        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 20 }
                        Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                    }
                }
                Row { objectName: "_medalsPlaceholder"; property int childAlignment: 0; spacing: 4; visible: false }
            }
        }
        Item {
            objectName: "_aboutContainer"
            width: parent.width; height: about.implicitHeight
            Text { id: about; objectName: "_aboutText"; width: parent.width; wrapMode: Text.Wrap
                   maximumLineCount: 3; elide: Text.ElideRight; color: "#6d5a84"
                   font { family: Theme.fontFamily; pixelSize: 14 } }
        }
    }
    Item { id: playerSlotCopy; x: (card.width - Math.min(card.width - 40, 340)) / 2 + 18
           y: card.panelTop + 18 }

    // The actions, the courtship button among them.
    Item {
        objectName: "_buttonsContainer"
        x: card.universal ? 20 : (card.width - Math.min(card.width - 40, 340)) / 2 + 18
        y: card.universal ? 0 : playerSlotCopy.y + 100
        width: card.universal ? card.width - 40 : Math.min(card.width - 40, 340) - 36
        height: buttonsFlow.height + vorlPassSlot.height + 8
        Flow {
            id: buttonsFlow
            objectName: "_buttonsLayoutContainer"
            property int childAlignment: 0
            // Right-aligned rows start from the right.
            layoutDirection: childAlignment === 2 ? Qt.RightToLeft : Qt.LeftToRight
            width: parent.width
            spacing: 8
            Repeater {
                model: [
                    ["_profileButton", "👤", "Profile"], ["_inventoryButton", "🎒", "Inventory"],
                    ["_privateButton", "💬", "Private chat"], ["_messageLockedButton", "🔒", "Unlock chat"],
                    ["_messageButton", "✉️", "Message"], ["_kickButton", "🥾", "Kick"],
                    ["_kickVipButton", "👑", "Golden kick"], ["_forceKickButton", "⛔", "Remove"],
                    ["_kickSaveButton", "🛡", "Save"], ["_robberButton", "🦝", "Robber"],
                    ["_followButton", "➕", "Follow"], ["_muteButton", "🔇", "Mute"],
                    ["_unmuteButton", "🔊", "Unmute"], ["_activityStatusesButton", "🎲", "Activities"],
                    ["_complainButton", "⚠️", "Complain"]
                ]
                Rectangle {
                    objectName: modelData[0]
                    property var components: ["Button"]
                    signal clicked()
                    visible: false
                    width: label.implicitWidth + 44 + (count.visible ? count.width + 6 : 0)
                           + (price.visible ? price.implicitWidth + 6 : 0); height: 40; radius: 20
                    color: modelData[0] === "_kickButton" || modelData[0] === "_forceKickButton" ? "#ffe1ea"
                         : modelData[0] === "_kickVipButton" ? "#fff1c9" : "#efe6fb"
                    Row {
                        anchors.centerIn: parent; spacing: 6
                        Text { text: modelData[1]; font.pixelSize: 16; anchors.verticalCenter: parent.verticalCenter }
                        Text { id: label; text: modelData[2]; color: Theme.textOnLight; anchors.verticalCenter: parent.verticalCenter
                               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                        // The coins a paid action takes, shown only where it is paid.
                        Text { id: price; visible: false; anchors.verticalCenter: parent.verticalCenter
                               objectName: modelData[0] === "_kickButton" || modelData[0] === "_kickSaveButton" ? "_price" : ""
                               color: "#c2185b"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                        Rectangle {
                            id: count
                            visible: modelData[0] === "_activityStatusesButton"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22; height: 22; radius: 11; color: Theme.accent
                            Text { objectName: modelData[0] === "_activityStatusesButton" ? "_count" : ""; anchors.centerIn: parent
                                   color: "white"; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Rectangle {
                objectName: card.universal ? "" : "_flirtationRoomButton"
                property var components: card.universal ? [] : ["FlirtationRoomButton", "Button"]
                signal clicked()
                visible: false
                width: courtText.implicitWidth + 36; height: 40; radius: 20; color: "#ffd6e6"
                opacity: enabled ? 1 : 0.5
                Text { id: courtText; objectName: "_priceText"; anchors.centerIn: parent; color: "#c2185b"
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Item { objectName: card.universal ? "" : "_spacer"; width: 1; height: 40; visible: false }
        }
        // The season-pass choices are made here when the card wakes.
        Item { id: vorlPassSlot; objectName: "_vorlPassSlot"; anchors.top: buttonsFlow.bottom; anchors.topMargin: 8
               width: parent.width
               // The shown panel's own height: its children's layout never feeds back into it.
               height: {
                   let h = 0;
                   for (let i = 0; i < children.length; ++i)
                       if (children[i].visible) h = Math.max(h, children[i].y + children[i].height);
                   return h;
               } }
    }

    // The universal form's courtship: the player's admirer, the price to court and the love house.
    Rectangle {
        objectName: card.universal ? "_relationshipPanel" : ""
        property var components: card.universal ? ["RelationshipRoomDatingAppPanel"] : []
        id: courtshipPanel
        visible: false
        // In the panel, below the buttons: the shop that opens with the card covers the table's
        // lower half.
        x: 20; width: card.width - 40; y: card.universalButtonsBottom; height: 56
        radius: 18; color: "#fff0f6"
        Item { objectName: "_hintRt"; anchors.fill: parent }
        Row {
            objectName: "_flirtationWidget"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 8
            Text { text: "💗"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text { objectName: "_admirerName"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                Text { objectName: "_description"; width: 150; elide: Text.ElideRight; color: "#6d5a84"
                       font { family: Theme.fontFamily; pixelSize: 11 } }
            }
            Rectangle {
                objectName: "_admireButton"
                property var components: ["Button"]
                signal clicked()
                anchors.verticalCenter: parent.verticalCenter
                width: admirePrice.implicitWidth + 24; height: 32; radius: 16; color: "#ff4f8b"
                opacity: enabled ? 1 : 0.5
                Text { id: admirePrice; objectName: "_admirePriceText"; anchors.centerIn: parent; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        // The love house: its picture with the public ring, the other of the couple and the days.
        Rectangle {
            objectName: "_loveHouseWidget"
            property var components: ["LoveHouseRoomWidget"]
            visible: false
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 210; height: 46; radius: 23; color: "white"
            Rectangle {
                id: houseCircle
                x: 3; anchors.verticalCenter: parent.verticalCenter
                width: 40; height: 40; radius: 20; color: "#ffe3ec"; clip: true
                Text { anchors.centerIn: parent; text: "🏡"; font.pixelSize: 20 }
                Image { objectName: "_background"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop }
            }
            Item {
                objectName: "_ringView"
                property var components: ["WeddingRingView"]
                width: 18; height: 18
                anchors { right: houseCircle.right; bottom: houseCircle.bottom; rightMargin: -4 }
                Text { anchors.centerIn: parent; text: "💍"; font.pixelSize: 12 }
                Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
            }
            Rectangle {
                id: partnerCircle
                anchors { left: houseCircle.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                width: 32; height: 32; radius: 16; color: "#ffd6e4"; clip: true
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop }
            }
            Column {
                anchors { left: partnerCircle.right; leftMargin: 6; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                Text { objectName: "_name"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                Text { objectName: "_description"; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; color: "#6d5a84"
                       font { family: Theme.fontFamily; pixelSize: 11 } }
            }
            Item {
                objectName: "_goToHouseButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Rectangle {
            objectName: "_levelHint"
            visible: false
            anchors { bottom: parent.top; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 20; height: 44; radius: 14; color: Theme.panel
            Text { anchors { fill: parent; margins: 8 } wrapMode: Text.WordWrap; color: Theme.textOnLight
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                   font { family: Theme.fontFamily; pixelSize: 12 }
                   text: "Develop the relationship to court this player" }
        }
    }

    // The local player's own bonus counts, on the own card.
    BonusesStatHudPanel {
        objectName: "_bonusesPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: card.universal ? 20 : 190 + buttonsFlow.height }
    }

    // The truth-or-dare effects the player carries.
    Rectangle {
        objectName: "_activityStatusesPanel"
        property var components: ["OpacityGroup", "ToDActivityStatusesPanel"]
        visible: false
        z: 5
        width: 260; height: statusList.implicitHeight + 24
        radius: Theme.radiusMedium; color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 20; height: 20; rotation: 45; color: Theme.panel
                    x: parent.width / 2 - 10; y: parent.height / 2 - 10; z: -0.5 }
        Column { id: statusList; objectName: "_container"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 } spacing: 8 }
        property Component _template: Component {
            Item {
                property var components: ["ToDActivityStatusView"]
                width: 236; height: 44
                Image { objectName: "_image"; property var components: ["RawPicture"]; width: 40; height: 40 }
                Text { objectName: "_description"; x: 48; width: 188; textFormat: Text.StyledText; wrapMode: Text.WordWrap
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 13 } }
                Text { objectName: "_timer"; property var components: ["Timer"]; x: 48; y: 24; color: "#6d5a84"
                       font { family: Theme.fontFamily; pixelSize: 11 } }
            }
        }
    }

    // The courtship's answers point at its button.
    Rectangle {
        objectName: "_cardHint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 6
        width: 260; height: 84
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 20; height: 20; rotation: 45; color: Theme.panel
                    x: parent.width / 2 - 10; y: parent.height / 2 - 10; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 12 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
