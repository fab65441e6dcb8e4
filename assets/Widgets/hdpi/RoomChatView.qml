import QtQuick
import Qt.labs.qmlmodels
import "../../Common"
import "Messages"

// The room chat: the virtualised list of lines in rounded bubbles, the reply preview, the input
// bar with its buttons, the buttons that bring a reading player back, and the lines' popup menu.
Rectangle {
    id: chat
    property var components: ["RoomChatView"]
    width: 540; height: 330
    radius: Theme.radiusLarge
    color: "#33170a2e"

    // A bubble: its tint, or the sprite a line picks for it (the selected look of a pressed line).
    component Bubble: Rectangle {
        property url source
        radius: 16
        color: "white"
        BorderImage {
            anchors.fill: parent
            source: parent.source
            visible: source != ""
            border { left: 16; top: 16; right: 16; bottom: 16 }
        }
    }
    component LineText: Text {
        wrapMode: Text.Wrap
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: 17 }
    }
    // The sender's name with its icons, clan emblem and VIP badge, then the sender's medals.
    component NameWithMedals: Row {
        id: nameRow
        objectName: "_nameWithInfo"
        property var components: ["NameWithAdditionInfo"]
        property color nameColor: "#7c4aa8"
        spacing: 4
        Row {
            objectName: "_nameWithIcons"
            property var components: ["NameWithIcons"]
            spacing: 3
            Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
            Text {
                objectName: "_nameText"
                color: nameRow.nameColor
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
            }
            Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
            Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 16; height: 16; visible: false }
            Item {
                objectName: "_vipSystemBadge"
                property var components: ["VipSystemBadgePanelExtendedUi"]
                property string badgeSprites: "2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑"
                visible: false
                width: 18; height: 18
                VImage { objectName: "_image"; property var components: ["Image"]; anchors.fill: parent }
            }
        }
        Row {
            objectName: "_achievementMedalsPanel"
            property var components: ["AchievementMedalsPanel"]
            // Each medal is a copy of this.
            property Component _medalTemplate: Component {
                Item {
                    objectName: "medal"
                    property var components: ["AchievementMedalView"]
                    width: 18; height: 18
                    Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 13 }
                    Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                }
            }
            Row {
                objectName: "_medalsPlaceholder"
                spacing: 2
                visible: false
            }
        }
    }
    // The message-colour gradient a VIP sender's bubble wears; none while it is plain white.
    component BubbleGradient: Rectangle {
        objectName: "_backgroundGradient"
        property var components: ["UiGradient"]
        property var gradientStops: []
        property bool gradientVertical: true
        readonly property bool plain: gradientStops.length === 0
            || gradientStops.every(function (s) { return Qt.colorEqual(s.color, "white") })
        anchors.fill: parent
        radius: parent.radius
        opacity: plain ? 0 : 1
        gradient: Gradient {
            orientation: gradientVertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: gradientStops.length ? gradientStops[0].color : "white" }
            GradientStop { position: 1; color: gradientStops.length ? gradientStops[gradientStops.length - 1].color : "white" }
        }
    }
    // The frame of a worn message-frame good around a bubble: a ring and its ornament. The table
    // lists the frames by good id and gender (2: either): "id:gender=others' sprite|own sprite".
    component BubbleFrame: Item {
        objectName: "_chatMessageFrameView"
        property var components: ["ChatMessageFrameView"]
        property string frameViewInfos: "1:2=emoji:🌸|emoji:🌸;2:2=emoji:💎|emoji:💎;3:0=emoji:🌹|emoji:🌹;3:1=emoji:🔥|emoji:🔥;4:2=emoji:👑|emoji:👑;5:2=emoji:⭐|emoji:⭐;6:2=emoji:🎀|emoji:🎀"
        visible: false
        anchors { fill: parent; margins: -3 }
        Rectangle { anchors.fill: parent; radius: 19; color: "transparent"; border { width: 2; color: Theme.gold } }
        VImage {
            objectName: "_frameImage"
            property var components: ["Image"]
            width: 22; height: 22
            x: -8; y: -10
        }
    }
    component Avatar: Item {
        width: 38; height: 38
        Rectangle { anchors.fill: parent; radius: 19; color: "#ffd6e4" }
        Image {
            objectName: "_avatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent; anchors.margins: 2
            fillMode: Image.PreserveAspectCrop
        }
        Item {
            objectName: "_avatarButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    component Quote: Rectangle {
        objectName: "_chatReplyPanel"
        property var components: ["ChatMessageReplyPanel"]
        visible: false
        width: parent ? parent.width : 0
        height: visible ? 38 : 0
        radius: 8
        color: "#1a5a2a86"
        Rectangle { width: 3; height: parent.height - 8; y: 4; x: 4; radius: 2; color: Theme.accent }
        Item {
            objectName: "_chatReplyView"
            property var components: ["ChatReplyView"]
            anchors { fill: parent; leftMargin: 12; rightMargin: 6 }
            Text { objectName: "_userName"; y: 2; width: parent.width; elide: Text.ElideRight; color: Theme.accentDark
                   font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
            Text { objectName: "_message"; y: 18; width: parent.width; elide: Text.ElideRight; color: Theme.textOnLightDim
                   font { family: Theme.fontFamily; pixelSize: 13 } }
        }
        Item {
            objectName: "_chatReplyViewWithImage"
            property var components: ["ChatReplyViewWithImage"]
            visible: false
            anchors { fill: parent; leftMargin: 12; rightMargin: 6 }
            Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; width: 30; height: 30; y: 4 }
            Text { objectName: "_userName"; x: 36; y: 2; width: parent.width - 36; elide: Text.ElideRight; color: Theme.accentDark
                   font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
            Text { objectName: "_message"; x: 36; y: 18; width: parent.width - 36; elide: Text.ElideRight; color: Theme.textOnLightDim
                   font { family: Theme.fontFamily; pixelSize: 13 } }
        }
    }
    // The arrow a line uncovers as it is swiped far enough to answer it.
    component ReplyIcon: Rectangle {
        objectName: "_replyIcon"
        x: 12; anchors.verticalCenter: parent.verticalCenter
        width: 34; height: 34; radius: 17; color: "#40ffffff"
        Text { anchors.centerIn: parent; text: "↩️"; font.pixelSize: 18 }
    }
    component PressArea: Item {
        property var components: ["Button"]
        signal clicked()
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // Another player's line, or (isMe) the player's own, on the right.
    component TextLine: VListItem {
        id: row
        property bool isMe: false
        property string view: "ChatMessageView"
        property var components: [view]
        width: ListView.view ? ListView.view.width : 0
        height: bubble.height + 10
        Item {
            objectName: "_replyScroller"
            property var components: ["MessageReplyScroller"]
            anchors.fill: parent
            ReplyIcon {}
            Item {
                objectName: "_replyScrollPlaceholder"
                width: parent.width; height: parent.height
                Avatar { visible: !row.isMe; x: 8; y: 4 }
                Bubble {
                    id: bubble
                    objectName: "_back"
                    x: row.isMe ? parent.width - width - 10 : 54
                    y: 4
                    width: Math.min(row.width * 0.76, Math.max(content.naturalWidth, 80) + 24)
                    height: content.height + 16
                    color: row.isMe ? "#ffe3ee" : "white"
                    BubbleGradient {}
                    BubbleFrame {}
                    Column {
                        id: content
                        x: 12; y: 8
                        width: bubble.width - 24
                        spacing: 3
                        // The widest line unwrapped, measured by copies that never take the bubble's
                        // width: the wrapped texts' own sizes follow that width, which follows this.
                        readonly property real naturalWidth: Math.max(name.implicitWidth, textMeasure.implicitWidth,
                                                                      translated.visible ? translatedMeasure.implicitWidth : 0)
                        NameWithMedals { id: name; nameColor: row.isMe ? Theme.accentDark : "#7c4aa8" }
                        Quote {}
                        LineText { id: text; objectName: "_text"; width: parent.width }
                        LineText { id: translated; objectName: "_translatedText"; visible: false; width: parent.width; color: "#52788f" }
                        Row {
                            objectName: "_translationBadge"
                            property var components: ["MessageTranslationBadge"]
                            visible: false
                            spacing: 4
                            Text { objectName: "_icon"; font.pixelSize: 12 }
                            Text { objectName: "_badgeText"; font { family: Theme.fontFamily; pixelSize: 12 } }
                        }
                    }
                    LineText { id: textMeasure; visible: false; wrapMode: Text.NoWrap; text: text.text; textFormat: text.textFormat }
                    LineText { id: translatedMeasure; visible: false; wrapMode: Text.NoWrap; text: translated.text; textFormat: translated.textFormat }
                    PressArea { objectName: "_msgButton"; anchors.fill: parent }
                    Text {
                        objectName: "_errorIc"
                        visible: false
                        anchors { right: parent.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        text: "⚠️"; font.pixelSize: 20
                    }
                }
            }
        }
    }
    component PictureLine: VListItem {
        id: prow
        property bool isMe: false
        property string view: "ChatMessageImageView"
        readonly property bool stickerReply: view === "ChatStickerReplyMessageView"
        property var components: [view]
        width: ListView.view ? ListView.view.width : 0
        height: pictureColumn.height + 12
        Avatar { visible: !prow.isMe; x: 8; y: 4 }
        Column {
            id: pictureColumn
            x: prow.isMe ? parent.width - width - 10 : 54; y: 4
            width: 200
            spacing: 4
            // An answer shows the line it answers above its picture.
            Quote { color: "#e6ffffff" }
            Rectangle {
                x: prow.isMe ? parent.width - width : 0
                width: 130; height: 130; radius: 16; color: "#26ffffff"
                Image {
                    objectName: "_picture"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; anchors.margins: 4
                    fillMode: Image.PreserveAspectFit
                }
                PressArea { objectName: "_pictureButton"; anchors.fill: parent }
                PressArea { objectName: "_msgButton"; anchors.fill: parent; visible: !prow.stickerReply }
                // A sticker answer's press has its own part.
                PressArea { objectName: "_stickerMsgButton"; anchors.fill: parent; visible: prow.stickerReply }
            }
        }
    }
    // A notice of the room, centred in a soft pill.
    component NoticeLine: VListItem {
        property string view: "TechChatMessageView"
        property color tint: "#40ffffff"
        property string icon: "📣"
        property var components: [view]
        width: ListView.view ? ListView.view.width : 0
        height: pill.height + 10
        Rectangle {
            id: pill
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            width: Math.min(parent.width - 40, Math.max(noticeText.implicitWidth, noticeName.visible ? noticeName.implicitWidth : 0) + 60)
            height: noticeText.y + noticeText.height + 8
            radius: height / 2
            color: tint
            Text { id: iconText; x: 14; anchors.verticalCenter: parent.verticalCenter; text: icon; font.pixelSize: 16 }
            NameWithMedals { id: noticeName; x: 40; y: 6; visible: false; nameColor: "white" }
            Text {
                id: noticeText
                objectName: "_text"
                x: 40; y: noticeName.visible ? noticeName.height + 8 : 8
                width: pill.width - 54
                wrapMode: Text.Wrap
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
            PressArea { objectName: "_msgButton"; anchors.fill: parent; visible: false }
        }
    }
    // A notice whose kind lays out its own named parts in a row on the pill; `overlay` goes over
    // the whole pill (its press).
    component NoticePill: VListItem {
        id: noticePill
        property string view: ""
        property color tint: "#40ffffff"
        property var components: [view]
        default property alias content: pillRow.data
        property alias overlay: pillBack.data
        width: ListView.view ? ListView.view.width : 0
        height: pillBack.height + 10
        Rectangle {
            id: pillBack
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            width: Math.min(noticePill.width - 40, pillRow.implicitWidth + 28)
            height: Math.max(36, pillRow.implicitHeight + 14)
            radius: Math.min(height / 2, 20)
            color: noticePill.tint
        }
        Row { id: pillRow; x: pillBack.x + 14; y: pillBack.y + 7; spacing: 8 }
    }
    component PillText: Text {
        width: Math.min(implicitWidth, 250)
        wrapMode: Text.Wrap
        color: "white"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        font { family: Theme.fontFamily; pixelSize: 15; bold: true }
    }
    component PillIcon: Text { anchors.verticalCenter: parent ? parent.verticalCenter : undefined; font.pixelSize: 16 }
    // A line of the speakers room: a photo or an icon, the name, the text, a gift and the button
    // that acts on the line.
    component ActionNoticeLine: VListItem {
        id: action
        property string view: ""
        property string icon: "🎙️"
        property bool hasAvatar: false
        property bool hasGift: false
        property var components: [view]
        width: ListView.view ? ListView.view.width : 0
        height: actionCard.height + 10
        Rectangle {
            id: actionCard
            x: 8; y: 5; width: parent.width - 16; height: actionColumn.height + 20; radius: 18; color: "#667c4aa8"
            Avatar { visible: action.hasAvatar; x: 8; y: 10 }
            Text { visible: !action.hasAvatar; x: 14; y: 12; text: action.icon; font.pixelSize: 22 }
            Column {
                id: actionColumn
                x: 54; y: 10; width: parent.width - 64 - (action.hasGift ? 52 : 0); spacing: 6
                NameWithMedals { visible: action.hasAvatar; nameColor: "white" }
                Text { objectName: "_text"; width: parent.width; wrapMode: Text.Wrap; color: "white"
                       visible: text.length > 0
                       font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                Rectangle {
                    objectName: "_button"
                    property var components: ["Button"]
                    signal clicked()
                    width: buttonText.implicitWidth + 28; height: 32; radius: 16; color: "white"
                    Text { id: buttonText; objectName: "_buttonText"; anchors.centerIn: parent; color: Theme.accentDark
                           font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Image { objectName: "_icGift"; property var components: ["RawPicture", "RemoteRawImage"]
                    visible: action.hasGift
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    width: 44; height: 44; fillMode: Image.PreserveAspectFit }
        }
    }
    component GiftLine: VListItem {
        property string view: "GiftProfileMessageView"
        property var components: [view]
        width: ListView.view ? ListView.view.width : 0
        height: 70
        Item {
            objectName: "_messageReplyScroller"
            property var components: ["MessageReplyScroller"]
            anchors.fill: parent
            ReplyIcon {}
            Item {
                objectName: "_replyScrollPlaceholder"
                width: parent.width; height: parent.height
                Rectangle {
                    x: 8; y: 4; width: parent.width - 16; height: 62; radius: 18
                    gradient: Gradient { orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#ff8fb5" } GradientStop { position: 1; color: "#c57dff" } }
                    Avatar { x: 8; y: 12 }
                    NameWithMedals { x: 54; y: 8; nameColor: "white" }
                    Text { objectName: "_text"; x: 54; y: 28; width: parent.width - 140; elide: Text.ElideRight; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 15 } }
                    Image { objectName: "_icGift"; property var components: ["RawPicture", "RemoteRawImage"]
                            x: parent.width - 80; y: 7; width: 48; height: 48; fillMode: Image.PreserveAspectFit }
                    Text { objectName: "_giftCountText"; x: parent.width - 30; anchors.verticalCenter: parent.verticalCenter; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                    PressArea { objectName: "_msgButton"; anchors.fill: parent; visible: false }
                }
            }
        }
    }
    // Gifts sent to other players within a short time, gathered on one card: the last gift and
    // its count, "and N more messages" to open it; opened, every gift of the stack on its own card.
    component GiftStackLine: VListItem {
        id: stackRow
        property var components: ["GiftStackProfileMessageView"]
        width: ListView.view ? ListView.view.width : 0
        height: (stackElements.visible ? stackElements.height : cover.height) + 8
        Rectangle {
            id: cover
            objectName: "_stackCover"
            x: 8; y: 4; width: parent.width - 16; height: expandPanel.visible ? 80 : 62; radius: 18
            gradient: Gradient { orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#ff8fb5" } GradientStop { position: 1; color: "#c57dff" } }
            // The cards behind the top one.
            Rectangle { visible: expandPanel.visible; z: -1; x: 10; y: 6; width: parent.width - 20; height: parent.height; radius: 18; color: "#66c57dff" }
            Avatar { x: 8; y: 12 }
            NameWithMedals { x: 54; y: 8; nameColor: "white" }
            Text { objectName: "_receiverText"; x: 54; y: 28; width: parent.width - 140; elide: Text.ElideRight; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 15 } }
            Image { objectName: "_icGift"; property var components: ["RawPicture", "RemoteRawImage"]
                    x: parent.width - 80; y: 7; width: 48; height: 48; fillMode: Image.PreserveAspectFit }
            Text { objectName: "_giftCountText"; x: parent.width - 30; y: 20; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
            Item {
                id: expandPanel
                objectName: "_expandPanel"
                visible: false
                anchors.fill: parent
                Rectangle { x: 54; y: 30; width: expandText.implicitWidth + 20; height: 24; radius: 12; color: "#40ffffff"
                    Text { id: expandText; objectName: "_expandText"; anchors.centerIn: parent; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 13; bold: true } } }
                PressArea { objectName: "_expandButton"; anchors.fill: parent }
            }
        }
        Column {
            id: stackElements
            objectName: "_stackElements"
            visible: false
            y: 4; width: parent.width
            spacing: 4
            Rectangle {
                objectName: "_collapseButton"
                property var components: ["Button"]
                signal clicked()
                anchors.horizontalCenter: parent.horizontalCenter
                width: collapseText.implicitWidth + 28; height: 28; radius: 14; color: "#40ffffff"
                Text { id: collapseText; anchors.centerIn: parent; text: "⌃ Hide"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Column { objectName: "_stackMessagePlaceholder"; width: parent.width; spacing: 4 }
        }
        // One gift of an opened stack.
        property Component _stackElementTemplate: Component {
            Item {
                property var components: ["GiftProfileMessageView"]
                width: parent ? parent.width : 0
                height: 62
                Rectangle {
                    x: 8; width: parent.width - 16; height: 62; radius: 18
                    gradient: Gradient { orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#e6ff8fb5" } GradientStop { position: 1; color: "#e6c57dff" } }
                    Avatar { x: 8; y: 12 }
                    NameWithMedals { x: 54; y: 8; nameColor: "white" }
                    Text { objectName: "_text"; x: 54; y: 28; width: parent.width - 140; elide: Text.ElideRight; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 15 } }
                    Image { objectName: "_icGift"; property var components: ["RawPicture", "RemoteRawImage"]
                            x: parent.width - 80; y: 7; width: 48; height: 48; fillMode: Image.PreserveAspectFit }
                    Text { objectName: "_giftCountText"; x: parent.width - 30; anchors.verticalCenter: parent.verticalCenter; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                    PressArea { objectName: "_msgButton"; anchors.fill: parent; visible: false }
                }
            }
        }
    }

    ListView {
        objectName: "_messagesScroll"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "ChatMessage,ChatMeMessage,ChatStickerMessage,ChatMeStickerMessage,ChatImageMessage,ChatMeImageMessage,ChatStickerReplyMessage,ChatMeStickerReplyMessage,ChatImageReplyMessage,ChatMeImageReplyMessage,ChatImageTechMessage,ChatSystemMessage,ChatGiftProfileMessage,ChatGiftStackProfileMessage,ChatQuizMessage,ChatTopicMessage,AdsChatMessage,SVipChatMessage,VorlPassChatMessage,VipSystemChatMessage,LinkChatMessage,GoToSpeakersRoomMessage,SpeakersRoomChatMessage,EntertainersChatMessage,FruitRouletteWinMessage,RoomChangeBackgroundMessage,RoomMusicPlayChatMessage,ToDCompetitionMessage,ChatToDMessage,AdsChatRewardedMessage,ChatGiftMessage,GiftAnswerMessage,SendNoviceGiftMessage,SpeakersRoomJoinSlotMessage"
        // As the chat opens wide its head panel fades in over the top: the lines move down below it.
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: replyPanel.top; topMargin: 8 + headPanel.opacity * headPanel.height }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 2
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice { roleValue: "ChatMessage"; TextLine {} }
            DelegateChoice { roleValue: "ChatMeMessage"; TextLine { isMe: true; view: "MeChatMessageView" } }
            DelegateChoice { roleValue: "ChatStickerMessage"; PictureLine { view: "ChatMessageStickerView" } }
            DelegateChoice { roleValue: "ChatMeStickerMessage"; PictureLine { isMe: true; view: "MeChatMessageStickerView" } }
            DelegateChoice { roleValue: "ChatStickerReplyMessage"; PictureLine { view: "ChatStickerReplyMessageView" } }
            DelegateChoice { roleValue: "ChatMeStickerReplyMessage"; PictureLine { isMe: true; view: "ChatStickerReplyMessageView" } }
            DelegateChoice { roleValue: "ChatImageMessage"; PictureLine {} }
            DelegateChoice { roleValue: "ChatMeImageMessage"; PictureLine { isMe: true; view: "MeChatMessageImageView" } }
            DelegateChoice { roleValue: "ChatImageReplyMessage"; PictureLine { view: "ChatImageReplyMessageView" } }
            DelegateChoice { roleValue: "ChatMeImageReplyMessage"; PictureLine { isMe: true; view: "ChatImageReplyMessageView" } }
            DelegateChoice {
                roleValue: "ChatImageTechMessage"
                VListItem {
                    property var components: ["ChatMessageImageTechView"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 56
                    Rectangle {
                        x: parent.width - width - 10; y: 4; width: 170; height: 46; radius: 16; color: "#ffe3ee"
                        Row {
                            objectName: "_uploadElements"
                            anchors.centerIn: parent
                            spacing: 8
                            Item {
                                objectName: "_uploadSpinner"
                                property var components: ["OpacityGroup", "LoadingSpinner"]
                                width: 22; height: 22
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    anchors.fill: parent; radius: 11; color: "transparent"
                                    border { width: 3; color: "#33a24bd6" }
                                    Rectangle { width: 7; height: 7; radius: 3.5; x: 7.5; y: -1; color: Theme.accent }
                                    RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
                                }
                            }
                            Text { text: "Sending the picture…"; anchors.verticalCenter: parent.verticalCenter
                                   font { family: Theme.fontFamily; pixelSize: 14 } }
                        }
                        Text { objectName: "_errorElements"; visible: false; anchors.centerIn: parent; text: "⚠️ Not sent"; color: Theme.accentDark
                               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    }
                }
            }
            DelegateChoice { roleValue: "ChatSystemMessage"; NoticeLine { icon: "🎲" } }
            DelegateChoice { roleValue: "ChatGiftProfileMessage"; GiftLine {} }
            DelegateChoice { roleValue: "ChatGiftStackProfileMessage"; GiftStackLine {} }
            DelegateChoice {
                roleValue: "ChatQuizMessage"
                VListItem {
                    property var components: ["QuizMessageView"]
                    width: ListView.view ? ListView.view.width : 0
                    height: quizCard.height + 10
                    Rectangle {
                        id: quizCard
                        x: 8; y: 5; width: parent.width - 16; height: Math.max(q.height, a.height) + 20; radius: 18; color: "#fff4d6"
                        Column { id: q; objectName: "_questionPanel"; x: 14; y: 10; width: parent.width - 28; spacing: 4
                            Row { spacing: 8; width: parent.width
                                Text { objectName: "_questionEmojiText"; font.pixelSize: 22 }
                                LineText { objectName: "_questionTitleText"; width: parent.width - 40; font.bold: true } }
                            LineText { objectName: "_questionCommentText"; width: parent.width; font.pixelSize: 15 }
                            Rectangle { objectName: "_questionRewardPanel"; visible: false; width: qReward.implicitWidth + 44; height: 28; radius: 14; color: "#ffe08a"
                                Text { x: 10; anchors.verticalCenter: parent.verticalCenter; text: "🪙"; font.pixelSize: 14 }
                                Text { id: qReward; objectName: "_questionRewardCountText"; x: 32; anchors.verticalCenter: parent.verticalCenter
                                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } } } }
                        Column { id: a; objectName: "_answerPanel"; x: 14; y: 10; width: parent.width - 28; visible: false; spacing: 4
                            LineText { objectName: "_answerText"; width: parent.width }
                            Row { objectName: "_answerWinnerPanel"; visible: false; spacing: 8
                                Image { objectName: "_winnerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 30; height: 30
                                        fillMode: Image.PreserveAspectCrop }
                                NameWithMedals { objectName: "_winnerName"; anchors.verticalCenter: parent.verticalCenter } }
                            LineText { objectName: "_winLoseText"; width: parent.width; color: Theme.accentDark }
                            Rectangle { objectName: "_answerRewardPanel"; visible: false; width: aReward.implicitWidth + 44; height: 28; radius: 14; color: "#ffe08a"
                                Text { x: 10; anchors.verticalCenter: parent.verticalCenter; text: "🪙"; font.pixelSize: 14 }
                                Text { id: aReward; objectName: "_answerRewardCountText"; x: 32; anchors.verticalCenter: parent.verticalCenter
                                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } } } }
                    }
                }
            }
            DelegateChoice { roleValue: "ChatTopicMessage"; NoticePill { view: "TopicMessageView"; tint: "#66ff3d77"
                    Image { objectName: "_characterImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 34; height: 34
                            fillMode: Image.PreserveAspectFit; anchors.verticalCenter: parent.verticalCenter }
                    PillText { objectName: "_messageText" } } }
            DelegateChoice { roleValue: "AdsChatMessage"; NoticeLine { view: "AdsChatMessageView"; icon: "🎁"; tint: "#6627c97a" } }
            DelegateChoice { roleValue: "AdsChatRewardedMessage"; NoticeLine { view: "AdsRewardChatMessageView"; icon: "🎬"; tint: "#6627c97a" } }
            DelegateChoice { roleValue: "SVipChatMessage"; NoticePill { view: "SVipChatMessageView"; tint: "#667c4aa8"
                    overlay: [VImage { objectName: "_vipBg"; property var components: ["Image"]; anchors.right: parent.right; anchors.rightMargin: 10
                                       anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; opacity: 0.6 },
                              PressArea { objectName: "_sVipButton"; anchors.fill: parent; visible: false }]
                    VImage { objectName: "_vipIcon"; property var components: ["Image"]; width: 22; height: 22; anchors.verticalCenter: parent.verticalCenter }
                    PillText { objectName: "_text" } } }
            DelegateChoice { roleValue: "VorlPassChatMessage"; NoticeLine { view: "VorlPassChatMessageView"; icon: "🏆"; tint: "#66ffc940" } }
            DelegateChoice { roleValue: "VipSystemChatMessage"; NoticePill { view: "VipSystemChatMessageView"; tint: "#66ffc940"
                    overlay: PressArea { objectName: "_button"; anchors.fill: parent; visible: false }
                    PillIcon { text: "👑" } PillText { objectName: "_text" } } }
            DelegateChoice { roleValue: "LinkChatMessage"; NoticePill { view: "LinkChatMessageView"
                    overlay: PressArea { objectName: "_button"; anchors.fill: parent }
                    PillIcon { text: "🔗" } PillText { objectName: "_messageText" }
                    Rectangle { width: linkReward.implicitWidth + 16; height: 28; radius: 14; color: "white"; anchors.verticalCenter: parent.verticalCenter
                        Text { id: linkReward; objectName: "_rewardText"; anchors.centerIn: parent; color: Theme.accentDark
                               font { family: Theme.fontFamily; pixelSize: 14; bold: true } } } } }
            DelegateChoice { roleValue: "GoToSpeakersRoomMessage"; NoticePill { view: "GoToSpeakersRoomChatMessageView"
                    overlay: PressArea { objectName: "_button"; anchors.fill: parent; visible: false }
                    PillIcon { text: "🎙️" } PillText { objectName: "_text" } } }
            DelegateChoice { roleValue: "SpeakersRoomChatMessage"; NoticePill { view: "SpeakersRoomAdminChatMessageView"
                    overlay: PressArea { objectName: "_button"; anchors.fill: parent; visible: false }
                    PillIcon { text: "🎙️" } PillText { objectName: "_text" } } }
            DelegateChoice { roleValue: "EntertainersChatMessage"; NoticePill { view: "EntertainersChatMessageView"
                    PillIcon { objectName: "_iconBottleRectTransform"; text: "🍾" } PillText { objectName: "_text" } } }
            DelegateChoice { roleValue: "FruitRouletteWinMessage"; NoticePill { view: "FruitRouletteWinChatMessageView"
                    overlay: PressArea { objectName: "_button"; anchors.fill: parent; visible: false }
                    PillIcon { text: "🍒" }
                    Column { spacing: 2; anchors.verticalCenter: parent.verticalCenter
                        NameWithMedals { objectName: "_nameWithAdditionInfo"; nameColor: "white" }
                        PillText { objectName: "_text"; anchors.verticalCenter: undefined } } } }
            DelegateChoice { roleValue: "RoomChangeBackgroundMessage"; NoticePill { view: "RoomChangeBackgroundMessageView"
                    Image { objectName: "_playerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 30; height: 30
                            fillMode: Image.PreserveAspectCrop; anchors.verticalCenter: parent.verticalCenter }
                    PillText { objectName: "_titleText" } } }
            DelegateChoice { roleValue: "RoomMusicPlayChatMessage"; NoticePill { view: "RoomMusicPlayChatMessageView"
                    PillIcon { text: "🎵" } PillText { objectName: "_messageText" } } }
            DelegateChoice { roleValue: "ChatGiftMessage"; NoticePill { view: "UserGiftedChatMessageView"
                    PillText { objectName: "_text" }
                    Image { objectName: "_icGift"; property var components: ["RawPicture", "RemoteRawImage"]; width: 34; height: 34
                            fillMode: Image.PreserveAspectFit; anchors.verticalCenter: parent.verticalCenter } } }
            DelegateChoice { roleValue: "GiftAnswerMessage"; ActionNoticeLine { view: "GiftAnswerMessageView"; icon: "🎁"; hasGift: true } }
            DelegateChoice { roleValue: "SendNoviceGiftMessage"; ActionNoticeLine { view: "SendNoviceGiftMessageView"; hasAvatar: true } }
            DelegateChoice { roleValue: "SpeakersRoomJoinSlotMessage"; ActionNoticeLine { view: "SpeakersRoomJoinSlotMessageView"; icon: "🪑" } }
            DelegateChoice {
                roleValue: "ToDCompetitionMessage"
                VListItem {
                    property var components: ["ToDCompetitionChatMessageView"]
                    // By message type: "type=text key|text without a key|picture"; "*" for a type
                    // the table does not name.
                    property string messageInfos: "start=tod_competition_chat_start|The truth-or-dare competition has begun: do the tasks and climb the leaderboard!|emoji:🎯;"
                        + "lastRound=tod_competition_chat_last_round|The last round of the competition has begun!|emoji:⏳;"
                        + "cancel=tod_competition_chat_cancel|The truth-or-dare competition was cancelled|emoji:🚫;"
                        + "finishWin=tod_competition_chat_finish_win|You won the truth-or-dare competition!|emoji:🏆;"
                        + "finishLose=tod_competition_chat_finish_lose|The truth-or-dare competition is over: see how you did|emoji:🏁;"
                        + "*=tod_competition_chat_info|News of the truth-or-dare competition|emoji:🎯"
                    width: ListView.view ? ListView.view.width : 0
                    height: todCard.height + 10
                    Rectangle {
                        id: todCard
                        x: 8; y: 5; width: parent.width - 16; height: todColumn.height + 20; radius: 18
                        gradient: Gradient { orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#cc7c4aa8" } GradientStop { position: 1; color: "#ccff3d77" } }
                        VImage { objectName: "_backgroundImage"; property var components: ["Image"]; x: 10; y: 10; width: 40; height: 40 }
                        Column {
                            id: todColumn
                            x: 60; y: 10; width: parent.width - 72; spacing: 6
                            Text { objectName: "_text"; width: parent.width; wrapMode: Text.Wrap; color: "white"
                                   font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                            Row {
                                objectName: "_leadersAvatarsView"
                                property var components: ["ToDCompetitionLeadersAvatarsView"]
                                visible: false
                                spacing: 10
                                Text { text: "👑"; font.pixelSize: 20; anchors.verticalCenter: parent.verticalCenter }
                                Image { objectName: "_maleAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 34; height: 34
                                        fillMode: Image.PreserveAspectCrop }
                                Rectangle { objectName: "_malePlaceholder"; visible: false; width: 34; height: 34; radius: 17; color: "#33ffffff"
                                            Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } } }
                                Image { objectName: "_femaleAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 34; height: 34
                                        fillMode: Image.PreserveAspectCrop }
                                Rectangle { objectName: "_femalePlaceholder"; visible: false; width: 34; height: 34; radius: 17; color: "#33ffffff"
                                            Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } } }
                            }
                            Row {
                                objectName: "_myResultContainer"
                                visible: false
                                spacing: 10
                                Row {
                                    objectName: "_placeView"
                                    property var components: ["ToDCompetitionPlaceView"]
                                    spacing: 4
                                    VImage { objectName: "_icon"; property var components: ["Image"]; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                                    Text { objectName: "_placeText"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                                }
                                Row {
                                    objectName: "_rankView"
                                    property var components: ["ToDCompetitionRankView"]
                                    spacing: 4
                                    Text { text: "🎖️"; font.pixelSize: 14 }
                                    Text { objectName: "_titleText"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14 } }
                                }
                            }
                            Rectangle {
                                objectName: "_buttonContainer"
                                width: 110; height: 32; radius: 16; color: "white"
                                Text { anchors.centerIn: parent; text: "Open"; color: Theme.accentDark
                                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                                PressArea { objectName: "_msgButton"; anchors.fill: parent }
                            }
                        }
                    }
                }
            }
            DelegateChoice {
                roleValue: "ChatToDMessage"
                VListItem {
                    property var components: ["ChatToDMessageView"]
                    width: ListView.view ? ListView.view.width : 0
                    height: taskCard.height + 10
                    Rectangle {
                        id: taskCard
                        objectName: "_background"
                        property var components: ["Image"]
                        x: 8; y: 5; width: parent.width - 16; height: Math.max(58, taskBody.height + 16); radius: 18; color: "#cc5a2a86"
                        Avatar { x: 8; y: 8 }
                        Column {
                            id: taskBody
                            objectName: "_layoutGroup"
                            property var components: ["LayoutGroup"]
                            x: 56; y: 8; width: parent.width - 66; spacing: 4
                            NameWithMedals { nameColor: "white" }
                            Column { objectName: "_partsRoot"; width: parent.width; spacing: 4 }
                            Rectangle {
                                objectName: "_failedPanel"
                                visible: false
                                width: parent.width; height: failedText.height + 10; radius: 10; color: "#40ff3d77"
                                Text { id: failedText; objectName: "_failedText"; x: 8; y: 5; width: parent.width - 16; wrapMode: Text.Wrap
                                       color: "white"; font { family: Theme.fontFamily; pixelSize: 13 } }
                            }
                            Column { objectName: "_votesRoot"; visible: false; width: parent.width; spacing: 4 }
                        }
                    }
                }
            }
            // A kind without a template takes no room and gets no row binding.
            DelegateChoice { VListItem { width: 0; height: 0; visible: false } }
        }
    }

    // Over the chat while it is open wide: its title and the button that closes it.
    Rectangle {
        id: headPanel
        objectName: "_headPanel"
        property var components: ["OpacityGroup"]
        opacity: 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        radius: Theme.radiusLarge
        color: "#f2170a2e"
        Text { anchors.centerIn: parent; text: "💬 Room chat"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
        Rectangle {
            objectName: "_collapseBtn"
            property var components: ["Button"]
            signal clicked()
            visible: false
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 40; height: 40; radius: 20; color: "#40ffffff"
            Text { anchors.centerIn: parent; text: "⌄"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    // The room music widget, above the chat's top edge; shown only in a music room.
    RoomMusicWidget {
        objectName: "_roomMusicWidget"
        visible: false
        x: 12; y: -76
    }
    // A voice room's sound and microphone switches, over the chat while the keyboard is closed.
    VoicePanel {
        objectName: "_voicePanel"
        visible: false
        anchors { right: parent.right; rightMargin: 12 }
        y: -80
    }
    // An entertainer's pen for the room's message.
    Rectangle {
        objectName: "_editAdminMessageButton"
        property var components: ["Button"]
        signal clicked()
        visible: false
        anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 8 }
        width: 40; height: 40; radius: 20; color: "#40ffffff"
        Text { anchors.centerIn: parent; text: "✏️"; font.pixelSize: 20 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // The chat bar's panels: the fruit roulette, the conversations and the relations.
    component ChatBarButton: Rectangle {
        property alias icon: iconText.text
        property var components: ["Button"]
        signal clicked()
        visible: false
        width: 40; height: 40; radius: 20; color: "#40ffffff"
        Text { id: iconText; anchors.centerIn: parent; font.pixelSize: 20 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    // Out of the way while the player types.
    Row {
        objectName: "_chatBarButtons"
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 8 }
        spacing: 8
        ChatBarButton { objectName: "_fruitRouletteButton"; icon: "🎰" }
        ChatBarButton { objectName: "_messagesButton"; icon: "💬" }
        ChatBarButton { objectName: "_relationsButton"; icon: "💞" }
    }
    // The handle on the chat's top edge: drag it up, or tap it, to open the chat over the table.
    Item {
        objectName: "_expandDragHandle"
        property var components: ["DragHandle"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -12 }
        width: 120; height: 28
        Rectangle {
            objectName: "_expandBtn"
            property var components: ["Button"]
            signal clicked()
            anchors.centerIn: parent
            width: 64; height: 8; radius: 4; color: "#99ffffff"
            MouseArea { anchors { fill: parent; margins: -10 } onClicked: parent.clicked() }
        }
    }

    // Back to the end, and to the first unread mention, while the player reads older lines; one
    // above the other, or side by side in a music room.
    component ScrollButton: Rectangle {
        property alias glyph: glyphText.text
        property alias glyphColor: glyphText.color
        property var components: ["Button"]
        signal clicked()
        visible: false
        width: 44; height: 44; radius: 22
        Text { id: glyphText; anchors.centerIn: parent; font { pixelSize: 22; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Item {
        objectName: "_customScrollPanel"
        property var components: ["CustomScrollPanel"]
        anchors { right: parent.right; rightMargin: 12; bottom: replyPanel.top; bottomMargin: 8 }
        width: 104; height: 104
        Column {
            objectName: "_verticalRt"
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: 12
            ScrollButton {
                objectName: "_scrollToMentionBtn"
                glyph: "@"; glyphColor: "white"; color: Theme.accent
                Rectangle { objectName: "_mentionCounter"; visible: false; x: 28; y: -4; width: 22; height: 22; radius: 11; color: "white"
                    Text { objectName: "_mentionCounterText"; anchors.centerIn: parent; color: Theme.accent; font { pixelSize: 12; bold: true } } }
            }
            ScrollButton {
                objectName: "_scrollToSavedMsgBtn"
                glyph: "⬇"; glyphColor: Theme.accent; color: "white"
                Rectangle { objectName: "_messagesCounter"; visible: false; x: 28; y: -4; width: 22; height: 22; radius: 11; color: Theme.accent
                    Text { objectName: "_messagesCounterText"; anchors.centerIn: parent; color: "white"; font { pixelSize: 12; bold: true } } }
            }
        }
        Row {
            objectName: "_horizontalRt"
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: 12
        }
    }

    // The line being answered, above the input bar.
    Rectangle {
        id: replyPanel
        objectName: "_replyPanel"
        property var components: ["ChatKeyboardMessageReplyPanel", "Button"]
        signal clicked()
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: inputPanel.top; margins: 8 }
        height: visible ? 46 : 0
        radius: 14
        color: "white"
        Rectangle { x: 8; y: 8; width: 4; height: parent.height - 16; radius: 2; color: Theme.accent }
        Item {
            objectName: "_chatReplyView"
            property var components: ["ChatReplyView"]
            anchors { fill: parent; leftMargin: 20; rightMargin: 10 }
            Text { objectName: "_userName"; y: 5; width: parent.width; elide: Text.ElideRight; color: Theme.accentDark
                   font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
            Text { objectName: "_message"; y: 23; width: parent.width; elide: Text.ElideRight; color: Theme.textOnLightDim
                   font { family: Theme.fontFamily; pixelSize: 14 } }
        }
        Item {
            objectName: "_chatReplyViewWithImage"
            property var components: ["ChatReplyViewWithImage"]
            visible: false
            anchors { fill: parent; leftMargin: 20; rightMargin: 10 }
            Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; width: 34; height: 34; y: 6 }
            Text { objectName: "_userName"; x: 42; y: 5; width: parent.width - 42; elide: Text.ElideRight; color: Theme.accentDark
                   font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
            Text { objectName: "_message"; x: 42; y: 23; width: parent.width - 42; elide: Text.ElideRight; color: Theme.textOnLightDim
                   font { family: Theme.fontFamily; pixelSize: 14 } }
        }
        MouseArea { anchors.fill: parent; onClicked: replyPanel.clicked() }
    }

    // The input bar.
    Item {
        id: inputPanel
        objectName: "_inputPanel"
        property var components: ["AdvancedInputPanel"]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: 56
        Rectangle { objectName: "_background"; visible: false; anchors.fill: parent; anchors.margins: -6; radius: 28; color: "#40000000" }
        Rectangle {
            objectName: "_giftButton"
            property var components: ["Button"]
            signal clicked()
            width: 52; height: 52; radius: 26; color: Theme.accent
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 24 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        ChatImageButton {
            id: imageButton
            objectName: "_imageButton"
            visible: false
            x: 58; width: 52; height: 52; radius: 26
        }
        VInputField {
            objectName: "_input"
            anchors { left: parent.left; leftMargin: imageButton.visible ? 116 : 60; right: stickerSlot.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            placeholderText: "Write a message"
        }
        // The sticker panel's buttons share one place: while nobody types, while typing, and the
        // keyboard's way back while the panel is open.
        Item {
            id: stickerSlot
            anchors { right: sendButton.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            width: 44; height: 44
            component RoundIcon: Rectangle {
                property alias icon: glyph.text
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; radius: 22; color: Theme.panelSoft
                Text { id: glyph; anchors.centerIn: parent; font.pixelSize: 22 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            RoundIcon { objectName: "_innerStickerButton"; icon: "😊" }
            RoundIcon { objectName: "_stickerButton"; icon: "😊"; visible: false }
            RoundIcon { objectName: "_keyboardButton"; icon: "⌨️"; visible: false }
        }
        Rectangle {
            id: sendButton
            objectName: "_sendButton"
            property var components: ["Button"]
            signal clicked()
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 52; height: 52; radius: 26; color: Theme.positive
            Text { anchors.centerIn: parent; text: "➤"; color: "white"; font.pixelSize: 24 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // Over the input bar while the room holds the chat back (a voice room's pause after each
    // line): a press on it tells why.
    Rectangle {
        objectName: "_lockedArea"
        property var components: ["Button"]
        signal clicked()
        visible: false
        anchors.fill: inputPanel
        radius: 28
        color: "#99170a2e"
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 22 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // The stickers and emoji, under the input bar while open.
    MessageStickersPanel {
        objectName: "_messageStickersPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        width: parent.width; height: 320
    }

    // The pooled pieces lines are built of at run time, one template a kind of piece.
    Item {
        objectName: "_messagePartsPool"
        property var components: ["ChatMessagePartsPool"]
        visible: false
        Item { objectName: "_poolParent" }
        property Component _textPanelPart: Component {
            Text { property var components: ["TextPanelMessagePart"]; objectName: "_text"; color: "white"
                   width: parent ? parent.width : implicitWidth; wrapMode: Text.Wrap
                   font { family: Theme.fontFamily; pixelSize: 15 } } }
        property Component _emptyPart: Component { Item { property var components: ["EmptyMessagePart"]; width: 8; height: 8 } }
        property Component _playerAvatarPart: Component {
            Item { property var components: ["PlayerAvatarMessagePart"]; width: 38; height: 38
                   Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent } } }
        property Component _countResourcePart: Component {
            Item { property var components: ["CountResourcePanelMessagePart"]; width: 60; height: 30
                   Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26 }
                   Text { objectName: "_count"; x: 30; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } } } }
        property Component _nameWithAdditionInfoPart: Component {
            Row { property var components: ["NameWithAdditionInfoMessagePart"]
                  NameWithMedals { nameColor: "white" } } }
        property Component _horizontalPart: Component { Row { property var components: ["HorizontalLayoutContainerMessagePart"]; spacing: 6 } }
        // A column beside another piece takes a width of its own: its text wraps inside it.
        property Component _verticalPart: Component { Column { property var components: ["VerticalLayoutContainerMessagePart"]; spacing: 4
                                                               width: 210 } }
        // The truth-or-dare pieces: a typed answer, a picture or the player's icon beside the task,
        // and the chosen player's photo beside the picture it was matched to.
        property Component _todAnswerPart: Component {
            Rectangle { property var components: ["ToDAnswerMessagePart"]; width: answerText.width + 20; height: answerText.height + 12
                        radius: 12; color: "#33ffffff"
                        Text { id: answerText; objectName: "_text"; x: 10; y: 6; width: Math.min(implicitWidth, 220); wrapMode: Text.Wrap
                               textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; italic: true } } } }
        property Component _todImageWithTextPart: Component {
            Row { property var components: ["ToDImageWithTextMessagePart"]; spacing: 8
                  Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; width: 64; height: 64
                          fillMode: Image.PreserveAspectCrop }
                  Column { objectName: "_textLayout"; property var components: ["LayoutGroup"]; width: 160
                           Text { objectName: "_text"; width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; color: "white"
                                  font { family: Theme.fontFamily; pixelSize: 15 } } } } }
        property Component _todPlayerIconWithTextPart: Component {
            Row { property var components: ["ToDPlayerIconWithTextMessagePart"]; spacing: 8
                  PlayerIcon { objectName: "_playerIcon"; width: 64; height: 64 }
                  Column { objectName: "_textLayout"; property var components: ["LayoutGroup"]; width: 160
                           Text { objectName: "_text"; width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; color: "white"
                                  font { family: Theme.fontFamily; pixelSize: 15 } } } } }
        property Component _avatarWithImagePart: Component {
            Item { property var components: ["AvatarWithImageMessagePart"]; width: 84; height: 64
                   Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; width: 64; height: 64
                           fillMode: Image.PreserveAspectCrop }
                   Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; x: 48; y: 30; width: 34; height: 34 }
                   PressArea { objectName: "_imageButton"; anchors.fill: parent } } }
        property Component _avatarWithVorlIconPart: Component {
            Item { property var components: ["AvatarWithVorlIconMessagePart"]; width: 52; height: 44
                   Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 40; height: 40 }
                   Text { x: 30; y: 22; text: "💋"; font.pixelSize: 18 } } }
        // A vote of a task line: its picture and live count on a pill that takes the vote's colours.
        property Component _todVotePart: Component {
            Item {
                id: vote
                property var components: ["ToDVoteMessagePart", "Button"]
                signal clicked()
                width: 62; height: 34
                Rectangle { objectName: "_background"; anchors.fill: parent; radius: 17; color: "#2effffff" }
                Image { objectName: "_voteImage"; property var components: ["RawPicture", "RemoteRawImage"]
                        x: 6; anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24 }
                Text { objectName: "_voteGlyph"; x: 8; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 19 }
                Text { objectName: "_countText"; visible: false; x: 34; anchors.verticalCenter: parent.verticalCenter
                       color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: vote.clicked() }
            }
        }
        // The vote row: the votes side by side and the voting's countdown.
        property Component _todVotePanelPart: Component {
            Row {
                property var components: ["ToDVotePanelMessagePart"]
                spacing: 8
                Row { objectName: "_votesContainer"; spacing: 6 }
                Rectangle {
                    objectName: "_timer"
                    visible: false
                    width: 56; height: 34; radius: 17; color: "#40000000"
                    Text { objectName: "_timerText"; anchors.centerIn: parent; color: "white"
                           font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                }
            }
        }
    }

    property Component _translatorTutorial: Component {
        Item {
            id: translatorTutorial
            property var components: ["TranslatorTutorial"]
            Item { id: translatorWindow; objectName: "_messageCanvas"; width: 0; height: 0 }
            TutorialDim { window: translatorWindow }
            TutorialHint {
                text: "🌐 Tap Translate to read this message in your language"
                anchors.horizontalCenter: parent.horizontalCenter
                y: translatorWindow.y > translatorTutorial.height / 2 ? translatorWindow.y - height - 12
                                                                      : translatorWindow.y + translatorWindow.height + 12
            }
        }
    }
    property Component _replyTutorial: Component {
        Item {
            id: replyTutorial
            property var components: ["ReplyTutorial"]
            Item { id: replyWindow; objectName: "_messageCanvas"; width: 0; height: 0 }
            TutorialDim { window: replyWindow }
            PressArea { objectName: "_closeButton"; anchors.fill: parent }
            TutorialHint {
                text: "↔️ Swipe a message sideways to answer it"
                anchors.horizontalCenter: parent.horizontalCenter
                y: replyWindow.y > replyTutorial.height / 2 ? replyWindow.y - height - 12 : replyWindow.y + replyWindow.height + 12
            }
            Item {
                objectName: "_tutorHandContainer"
                visible: false
                width: 0; height: 0
                Text {
                    id: hand
                    text: "👆"; font.pixelSize: 34
                    y: parent.height / 2 - height / 2
                    SequentialAnimation on x {
                        loops: Animation.Infinite
                        NumberAnimation { from: 40; to: 140; duration: 1000 }
                    }
                }
                PressArea { objectName: "_tutorHandButton"; x: hand.x - 10; y: hand.y - 10; width: hand.width + 20; height: hand.height + 20 }
            }
        }
    }

    // The menu of a pressed line comes from its two templates, made once for every chat.
    Item {
        objectName: "_popupMenu"
        property var components: ["ChatPopupMenu"]
        visible: false
    }
}
