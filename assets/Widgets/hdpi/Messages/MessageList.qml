import QtQuick
import Qt.labs.qmlmodels
import "../../../Common"

// The message list of a conversation: one row template per message kind. The conversation
// screen and the in-room messenger show the same list.
ListView {
    id: list
    property var components: ["VerticalScrollerOsaAdapter"]
    property string elementTemplates: "MyPersonalDialogMessage,YourPersonalDialogMessage,PersonalDialogGiftMessage,PersonalDialogInitialMessage,PersonalDialogWardInitialMessage,PersonalDialogSystemText,PersonalDialogLinkMessage,PersonalDialogWeddingMessage,MyPersonalDialogMessageImage,PersonalDialogMessageTechImage,VoiceMessage,MyPersonalDialogMessageSticker,ClanInvite,MsgDate"
    width: 600; height: 900
    clip: true
    reuseItems: true
    cacheBuffer: 0
    spacing: 6
    delegate: DelegateChooser {
        role: "kind"
        DelegateChoice {
            roleValue: "MyPersonalDialogMessage"
            VListItem {
                property var components: ["PersonalDialogMyMessageWidget"]
                // The bubble of a sent message and of one that was not sent.
                property string _myBg: "#ff3d77"
                property string _errorBg: "#b83a5e"
                width: ListView.view ? ListView.view.width : 0
                height: mine.height
                Rectangle { id: myBack; objectName: "_back"; property var components: ["Image"]; visible: false; color: Theme.accent }
                MessageBubble { id: mine; mine: true; bubbleColor: myBack.color }
                Rectangle {
                    objectName: "_msgButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: mine; color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Text { objectName: "_errorIc"; visible: false; text: "⚠️"; font.pixelSize: 24
                       anchors { right: parent.right; rightMargin: 4; bottom: parent.bottom } }
            }
        }
        DelegateChoice {
            roleValue: "YourPersonalDialogMessage"
            VListItem {
                property var components: ["PersonalDialogYourMessageWidget"]
                // The partner's words above their translation, and the bubble while its menu is open.
                property string _colorMsg: "#1c1c1c"
                property string _colorOrigin: "#9a9aa5"
                property string _unSelectBg: "#f1edf7"
                property string _selectBg: "#e0d4f2"
                width: ListView.view ? ListView.view.width : 0
                height: yours.height
                Rectangle { id: yourBack; objectName: "_back"; property var components: ["Image"]; visible: false; color: Theme.panelSoft }
                MessageBubble {
                    id: yours; mine: false; bubbleColor: yourBack.color
                    Column {
                        spacing: 4
                        Text { objectName: "_translatedText"; visible: false; width: Math.min(implicitWidth, 420); wrapMode: Text.Wrap
                               textFormat: Text.PlainText; color: Theme.textOnLight
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                        Row {
                            objectName: "_translationContainer"
                            property var components: ["MessageTranslationContainer"]
                            visible: false
                            spacing: 8
                            Row {
                                objectName: "_badge"
                                property var components: ["MessageTranslationBadge"]
                                spacing: 4
                                Text { objectName: "_icon"; font.pixelSize: 12 }
                                Text { objectName: "_badgeText"; color: "#52788f"; font { family: Theme.fontFamily; pixelSize: 12 } }
                            }
                            Text { objectName: "_dateText"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                                   font { family: Theme.fontFamily; pixelSize: 14 } }
                        }
                    }
                }
                Rectangle {
                    objectName: "_msgButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: yours; color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogGiftMessage"
            VListItem {
                property var components: ["PersonalDialogGiftMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: gift.height
                MessageBubble {
                    id: gift; mine: false; bubbleColor: "#fff4d6"
                    Row {
                        spacing: 12
                        Rectangle {
                            width: 56; height: 56; radius: 28; color: "#ffd6e4"; clip: true
                            anchors.verticalCenter: parent.verticalCenter
                            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
                            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                                    anchors { fill: parent; margins: 2 } fillMode: Image.PreserveAspectCrop }
                        }
                        Column {
                            spacing: 6
                            anchors.verticalCenter: parent.verticalCenter
                            Column {
                                objectName: "_nameWithAdditionInfo"
                                property var components: ["NameWithAdditionInfo"]
                                spacing: 2
                                Row {
                                    objectName: "_nameWithIcons"
                                    property var components: ["NameWithIcons"]
                                    spacing: 3
                                    Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 18; height: 18; visible: false }
                                    Text { objectName: "_nameText"; width: Math.min(implicitWidth, 240); elide: Text.ElideRight
                                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                    Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 18; height: 18; visible: false }
                                    Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 18; height: 18; visible: false }
                                }
                                Row {
                                    objectName: "_achievementMedalsPanel"
                                    property var components: ["AchievementMedalsPanel"]
                                    property Component _medalTemplate: Component {
                                        Item {
                                            objectName: "medal"
                                            property var components: ["AchievementMedalView"]
                                            width: 18; height: 18
                                            Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 13 }
                                            Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                                        }
                                    }
                                    Row { objectName: "_medalsPlaceholder"; spacing: 2; visible: false }
                                }
                            }
                            Rectangle {
                                objectName: "_giftPackItemView"
                                property var components: ["GiftPackItemView"]
                                width: 96; height: 96; radius: Theme.radiusSmall; color: "#fde8b8"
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
                }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogInitialMessage"
            VListItem {
                property var components: ["PersonalDialogInitialMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: 64
                VText { anchors.centerIn: parent; text: "👋 Start the conversation with a kind word"; color: Theme.textOnLightDim }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogWardInitialMessage"
            VListItem {
                property var components: ["PersonalDialogWardInitialMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: 64
                VText { anchors.centerIn: parent; text: "🎓 Your ward is waiting for your advice"; color: Theme.textOnLightDim }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogSystemText"
            VListItem {
                property var components: ["PersonalDialogSystemTextView"]
                width: ListView.view ? ListView.view.width : 0
                height: system.height + 12
                Column {
                    id: system
                    width: parent.width * 0.8
                    anchors.centerIn: parent
                    Text { objectName: "_messageTxt"; width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText
                           horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; italic: true } }
                    Text { objectName: "_dateTxt"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText
                           color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 13 } }
                }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogLinkMessage"
            VListItem {
                property var components: ["PersonalDialogLinkMessageWidget"]
                // The bubble of each decoration: the plain line and the two VIP ones.
                property string backgrounds: "0=#f1eefa;5=#fff1c9;6=#efe2ff"
                width: ListView.view ? ListView.view.width : 0
                height: link.height
                Rectangle { id: linkBack; objectName: "_back"; property var components: ["Image"]; visible: false; color: Theme.panelSoft }
                MessageBubble {
                    id: link; mine: false; bubbleColor: linkBack.color
                    Rectangle {
                        objectName: "_msgButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: Math.max(160, buttonText.implicitWidth + 32); height: 44; radius: 22
                        color: Theme.accent
                        Text { id: buttonText; objectName: "_buttonText"; anchors.centerIn: parent; color: "white"
                               textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogWeddingMessage"
            VListItem {
                property var components: ["PersonalDialogWeddingMessageWidget"]
                // The picture of each wedding decoration: proposal ready, not ready, party, wedding.
                property string weddingBackgrounds: "1=emoji:💍;2=emoji:💌;3=emoji:🎉;4=emoji:💒"
                width: ListView.view ? ListView.view.width : 0
                height: wedding.height
                MessageBubble {
                    id: wedding; mine: false; bubbleColor: "#ffe3ef"
                    VImage { objectName: "_bg"; property var components: ["Image"]; width: 44; height: 44 }
                    Rectangle {
                        objectName: "_msgButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: Math.max(160, weddingText.implicitWidth + 32); height: 44; radius: 22
                        color: Theme.accent
                        Text { id: weddingText; objectName: "_buttonText"; anchors.centerIn: parent; color: "white"
                               textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "MyPersonalDialogMessageImage"
            VListItem {
                property var components: ["PersonalDialogImageMessageWidget"]
                width: ListView.view ? ListView.view.width : 0
                height: 236
                // Where an own picture and a partner's stand; the picture takes one of the two places.
                Item { objectName: "_myPlaceholder"; width: 240; height: 230; anchors.right: parent.right; visible: false }
                Item { objectName: "_yourPlaceholder"; width: 240; height: 230; anchors.left: parent.left; visible: false }
                Rectangle {
                    objectName: "_image"
                    width: 240; height: 230; radius: Theme.radiusMedium; color: Theme.panelSoft
                    Text { anchors.centerIn: parent; text: "🖼️"; font.pixelSize: 48 }
                    Image { objectName: "_imagePreview"; property var components: ["RawPicture", "RemoteRawImage"]
                            anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectCrop }
                    Rectangle { anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
                                width: imageDate.implicitWidth + 14; height: 24; radius: 12; color: "#80000000"
                                Text { id: imageDate; objectName: "_dateTxt"; anchors.centerIn: parent
                                       color: "white"; font { family: Theme.fontFamily; pixelSize: 14 } } }
                    Rectangle {
                        objectName: "_msgButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent; color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "PersonalDialogMessageTechImage"
            VListItem {
                property var components: ["PersonalDialogImageTechWidget"]
                width: ListView.view ? ListView.view.width : 0
                height: 56
                Rectangle {
                    width: 260; height: 50; radius: 25; color: Theme.panelSoft
                    anchors.right: parent.right
                    VText { objectName: "_uploadText"; anchors.centerIn: parent; text: "⏳ Sending the picture…"; color: Theme.textOnLightDim }
                    VText { objectName: "_errorText"; anchors.centerIn: parent; text: "⚠️ The picture was not sent"; color: Theme.accentDark
                            visible: false }
                }
            }
        }
        DelegateChoice {
            roleValue: "VoiceMessage"
            VListItem {
                property var components: ["VoiceMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: 76
                // Where an own voice and a partner's stand; the bubble takes one of the two places
                // and its colours from its kind.
                Item { objectName: "_myPlaceholder"; width: 300; height: 70; anchors.right: parent.right; visible: false }
                Item { objectName: "_yourPlaceholder"; width: 300; height: 70; anchors.left: parent.left; visible: false }
                Item {
                    objectName: "_rectTransformContent"
                    width: 300; height: 70
                    Rectangle {
                        objectName: "_bgImage"
                        anchors.fill: parent; radius: 35; color: Theme.accent
                    }
                    Row {
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        spacing: 10
                        Text { objectName: "_stateIcon"; text: "▶"; color: "white"; font.pixelSize: 26
                               anchors.verticalCenter: parent.verticalCenter }
                        Text { id: voiceLoading; objectName: "_loadingAnimation"; visible: false; text: "⏳"; font.pixelSize: 24
                               anchors.verticalCenter: parent.verticalCenter
                               RotationAnimation on rotation { running: voiceLoading.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 1200 } }
                        Item {
                            width: 110; height: 24
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                objectName: "_animatedSlider"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width; height: 6; radius: 3; color: "#ff9ab5"
                                Rectangle { objectName: "_sliderFill"; width: 0; height: parent.height; radius: 3; color: "white" }
                            }
                            Text { objectName: "_downloadingPanel"; visible: false; anchors.centerIn: parent
                                   text: "Loading…"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14 } }
                        }
                        Text { objectName: "_durationText"; text: "00:00"; color: "white"
                               anchors.verticalCenter: parent.verticalCenter
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                        Text { objectName: "_errorIcon"; visible: false; text: "⚠️"; font.pixelSize: 18
                               anchors.verticalCenter: parent.verticalCenter }
                    }
                    Text { objectName: "_dateTxt"; color: "#ffe0ea"
                           anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: 6 }
                           font { family: Theme.fontFamily; pixelSize: 12 } }
                    Rectangle {
                        objectName: "_msgButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent; color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "MyPersonalDialogMessageSticker"
            VListItem {
                property var components: ["MessageStickerMessageWidget"]
                width: ListView.view ? ListView.view.width : 0
                height: 140
                Column {
                    id: stickerGroup
                    objectName: "_layoutGroup"
                    // 0 middle left (the partner's), 2 middle right (the player's own).
                    property int childAlignment: 0
                    function place(w) { return childAlignment === 2 ? width - w : childAlignment === 1 ? (width - w) / 2 : 0 }
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    spacing: 4
                    Item {
                        x: stickerGroup.place(width)
                        width: 110; height: 110
                        // Until the picture is there.
                        Text { anchors.centerIn: parent; visible: !(stickerPicture.visible && stickerPicture.status === Image.Ready)
                               text: "🧸"; font.pixelSize: 72 }
                        Image {
                            id: stickerPicture
                            objectName: "_categoryImage"
                            property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    Text { objectName: "_dateTxt"; x: stickerGroup.place(width); color: Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: 14 } }
                }
                Rectangle {
                    objectName: "_msgButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: stickerGroup; color: "transparent"
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        DelegateChoice {
            roleValue: "ClanInvite"
            VListItem {
                property var components: ["ClanInviteMessageView"]
                width: ListView.view ? ListView.view.width : 0
                height: invite.height
                MessageBubble {
                    id: invite; mine: false
                    messageText.visible: messageText.text !== ""
                    Column {
                        width: 300
                        spacing: 6
                        Text { objectName: "_inviteText"; width: 300; wrapMode: Text.Wrap; textFormat: Text.PlainText
                               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                        Row {
                            spacing: 8
                            Item {
                                width: 40; height: 40
                                Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 28 }
                                Image { objectName: "_clanImg"; property var components: ["RawPicture", "RemoteRawImage"]
                                        anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                            }
                            Column {
                                spacing: 2
                                Text { objectName: "_clanName"; textFormat: Text.PlainText; color: Theme.textOnLight
                                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                                Row {
                                    spacing: 6
                                    Text { text: "👥"; font.pixelSize: 14 }
                                    Text { objectName: "_membersAmount"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                                    Image { objectName: "_leagueImg"; property var components: ["RawPicture", "RemoteRawImage"]
                                            width: 18; height: 18; fillMode: Image.PreserveAspectFit }
                                    Text { objectName: "_leagueName"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                }
                            }
                        }
                        Row {
                            spacing: 8
                            Rectangle { objectName: "_acceptButton"; property var components: ["Button"]; signal clicked()
                                        width: 140; height: 44; radius: 22; color: Theme.positive
                                        VText { anchors.centerIn: parent; text: "Join"; color: "white"; font.bold: true }
                                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
                            Rectangle { objectName: "_rejectButton"; property var components: ["Button"]; signal clicked()
                                        width: 140; height: 44; radius: 22; color: Theme.textOnLightDim
                                        VText { anchors.centerIn: parent; text: "Decline"; color: "white"; font.bold: true }
                                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
                        }
                        Item {
                            objectName: "_expiredPanel"
                            visible: false
                            width: 300; height: 30
                            Text { objectName: "_expireText"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; italic: true } }
                        }
                    }
                }
            }
        }
        DelegateChoice {
            roleValue: "MsgDate"
            VListItem {
                property var components: ["CrossDateWidget"]
                width: ListView.view ? ListView.view.width : 0
                height: 44
                Rectangle {
                    anchors.centerIn: parent
                    width: dateText.implicitWidth + 28; height: 30; radius: 15
                    color: Theme.panelSoft
                    Text { id: dateText; objectName: "_dateTxt"; anchors.centerIn: parent; textFormat: Text.PlainText
                           color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                }
            }
        }
        DelegateChoice { VListItem { width: 0; height: 0; visible: false } }
    }
}
