import QtQuick
import "../../Common"

// The toast layer over every screen: one panel per toast kind, each waiting above the top edge
// until its toast slides in, and the place where received album stickers start their flight.
Item {
    id: layer
    property var components: ["InGameNotificationControllerView"]
    anchors.fill: parent

    // A toast's card.
    component Panel: Rectangle {
        property var components: []
        x: (parent.width - width) / 2
        y: 10
        width: parent.width - 24
        height: 112
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        CloseButton {
            objectName: "_closeButton"
            anchors { right: parent.right; top: parent.top; margins: 4 }
        }
    }
    // The sender's round photo.
    component Avatar: Rectangle {
        x: 14; y: 18; width: 76; height: 76
        radius: 38
        color: "#ffd6e4"
        Image {
            objectName: "_avatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent; anchors.margins: 3
            fillMode: Image.PreserveAspectCrop
        }
    }
    // The sender's name with its icons and badge.
    component NameLine: Row {
        objectName: "_name"
        property var components: ["NameWithIcons"]
        x: 104; y: 18
        spacing: 6
        Text {
            objectName: "_nameText"
            color: Theme.textOnLight
            elide: Text.ElideRight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
    }
    component Line: Text {
        x: 104; y: 50
        width: parent.width - 104 - 150
        height: 50
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: Theme.textOnLightDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
    }
    component Action: PillButton {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 14 }
        implicitWidth: 126
        implicitHeight: 48
    }
    component Icon: VImage {
        x: 18; y: 22; width: 68; height: 68
        property var components: ["Image"]
    }
    component Picture: Image {
        property var components: ["RawPicture", "RemoteRawImage"]
        x: 18; y: 22; width: 68; height: 68
        fillMode: Image.PreserveAspectFit
    }

    Item {
        objectName: "_stickerPlace"
        x: layer.width / 2 - 40; y: 20; width: 80; height: 80
    }

    Panel {
        objectName: "_vorlNotificationView"
        components: ["OpacityGroup", "VorlNotificationView"]
        Avatar {}
        NameLine {}
        Line { objectName: "_infoText"; color: Theme.positiveDark; text: "" }
        Item {
            objectName: "_timerContainer"
            anchors { right: parent.right; top: parent.top; rightMargin: 56; topMargin: 14 }
            width: 70; height: 30
            Rectangle { anchors.fill: parent; radius: 15; color: Theme.panelSoft }
            Text {
                objectName: "_timerText"
                anchors.centerIn: parent
                color: Theme.accentDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        Action { objectName: "_vorlButton"; text: "💋 Vorl" }
    }
    Panel {
        objectName: "_messageNotificationView"
        components: ["OpacityGroup", "MessageNotificationView"]
        Avatar {}
        Text {
            objectName: "_name"
            x: 104; y: 18
            width: parent.width - 104 - 60
            elide: Text.ElideRight
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Line { objectName: "_text" }
        Action { objectName: "_replyButton"; text: "Reply" }
        Action { objectName: "_privateButton"; text: "Open"; visible: false }
    }
    Panel {
        objectName: "_chatNotificationView"
        components: ["OpacityGroup", "ChatNotificationView"]
        Avatar {}
        NameLine {}
        Line { objectName: "_infoText" }
        Action { objectName: "_chatButton"; text: "Go" }
    }
    Panel {
        objectName: "_giftNotificationView"
        components: ["OpacityGroup", "GiftNotificationView"]
        Avatar {}
        NameLine {}
        Line { objectName: "_infoText" }
        Image {
            objectName: "_gift"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 150; bottomMargin: 12 }
            width: 56; height: 56
            fillMode: Image.PreserveAspectFit
        }
        Action { objectName: "_giftButton"; text: "🎁 Thank" }
    }
    Panel {
        objectName: "_rewardNotificationView"
        components: ["OpacityGroup", "RewardNotificationView"]
        Icon { objectName: "_icon"; emoji: "🪙" }
        Line { objectName: "_text"; y: 30; width: parent.width - 104 - 60; color: Theme.textOnLight }
    }
    Panel {
        objectName: "_albumStickerNotificationView"
        components: ["OpacityGroup", "AlbumStickerNotificationView"]
        Picture { objectName: "_stickerImage" }
        Line { objectName: "_description"; y: 30; color: Theme.textOnLight }
        Action { objectName: "_albumsButton"; text: "📒 Album" }
    }
    Panel {
        objectName: "_textNotificationView"
        components: ["OpacityGroup", "TextNotificationView"]
        Icon { emoji: "💬" }
        Line { objectName: "_text"; y: 30; width: parent.width - 104 - 60; color: Theme.textOnLight }
    }
    Panel {
        objectName: "_mentorNotificationView"
        components: ["OpacityGroup", "MentorNotificationView"]
        Avatar {}
        Line { objectName: "_infoText"; y: 30; color: Theme.textOnLight }
        Action { objectName: "_writeButton"; text: "Write" }
    }
    Panel {
        objectName: "_addFoodNotificationView"
        components: ["OpacityGroup", "AddFoodNotificationView"]
        Icon { objectName: "_spriteChanger"; emoji: "🍖"; components: ["Image", "PetsSpriteChanger"] }
        Line { objectName: "_text"; y: 30; width: parent.width - 104 - 60; color: Theme.textOnLight }
    }
    Panel {
        objectName: "_speakerInviteNotificationView"
        components: ["OpacityGroup", "SpeakerInviteNotificationView"]
        Picture { objectName: "_roomIcon" }
        NameLine {}
        Line { objectName: "_description" }
        Action { objectName: "_joinButton"; text: "🎙️ Join" }
    }
    Panel {
        objectName: "_moderationErrorNotificationView"
        components: ["OpacityGroup", "ModerationErrorNotificationView"]
        Icon { emoji: "⚠️" }
        Line { objectName: "_text"; y: 30; width: parent.width - 104 - 60; color: Theme.accentDark }
    }
    Panel {
        objectName: "_voiceGameGlobalGiftNotificationView"
        components: ["OpacityGroup", "VoiceGameGlobalGiftNotificationView"]
        Picture { objectName: "_giftImage" }
        Text {
            objectName: "_nameText"
            x: 104; y: 22
            width: parent.width - 104 - 150
            elide: Text.ElideRight
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text {
            objectName: "_giftCountOutLine"
            x: 105; y: 57
            color: Theme.accentDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Text {
            objectName: "_giftCount"
            x: 104; y: 56
            color: Theme.accent
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Action { objectName: "_joinButton"; text: "🎙️ Join" }
    }
    Panel {
        objectName: "_toDOpenRoomNotificationView"
        components: ["OpacityGroup", "ToDOpenRoomNotificationView"]
        Avatar {}
        NameLine {}
        Line { objectName: "_description" }
        VImage {
            objectName: "_todIcon"
            property var components: ["Image"]
            anchors { right: parent.right; top: parent.top; rightMargin: 56; topMargin: 12 }
            width: 30; height: 30
            emoji: "💬"
        }
        Text {
            objectName: "_timer"
            property var components: ["TimerBase"]
            anchors { right: parent.right; top: parent.top; rightMargin: 92; topMargin: 16 }
            color: Theme.accentDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Action { objectName: "_button"; text: "Play" }
    }
    Panel {
        objectName: "_toDVoteInfoNotificationView"
        components: ["OpacityGroup", "ToDVoteInfoNotificationView"]
        Icon { objectName: "_todIcon"; emoji: "🎲" }
        Text {
            objectName: "_title"
            x: 104; y: 20
            width: parent.width - 104 - 60
            elide: Text.ElideRight
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Line { objectName: "_description"; width: parent.width - 104 - 60 }
    }
    Panel {
        objectName: "_relationNewLevelNotificationView"
        components: ["OpacityGroup", "RelationNewLevelNotificationView"]
        Avatar {}
        Text {
            objectName: "_name"
            x: 104; y: 18
            width: parent.width - 104 - 60
            elide: Text.ElideRight
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Line { objectName: "_text" }
        Action { objectName: "_rewardButton"; text: "💞 Open" }
    }
}
