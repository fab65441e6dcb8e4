import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Messages"

// One conversation: the partner's header and menu, the messages and the input bar.
Rectangle {
    id: screen
    property var components: ["PersonalDialogScreenView"]
    anchors.fill: parent
    // The one-time translator tutorial: a dimming around the partner's text whose menu it points at.
    property Component _tutorialPrefab: Component {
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
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Item {
        id: header
        width: parent.width; height: 104
        Rectangle {
            id: back
            objectName: "_backButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "#33000000"
            anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
                   anchors.verticalCenterOffset: -4 }
            MouseArea { anchors.fill: parent; onClicked: back.clicked() }
        }
        Rectangle {
            id: avatarFrame
            width: 72; height: 72; radius: Theme.radiusMedium
            color: "#ffd6e4"
            anchors { left: back.right; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
            Image {
                objectName: "_avatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors { fill: parent; margins: 4 }
                fillMode: Image.PreserveAspectCrop
            }
            Item {
                objectName: "_heartAnimationComponent"
                property var components: ["HeartAnimationComponent"]
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -12 }
                width: 40; height: 36
                Image { objectName: "_heartImg"; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                Text { objectName: "_staticStateText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -1; color: "white"; style: Text.Outline; styleColor: "#c2185b"
                       textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
                Item {
                    objectName: "_skeletonGraphic"
                    property var components: ["SkeletonAnimation"]
                    property string skeletonData: "Skeletons/heart"
                    property string startingAnimation: ""
                    visible: false
                    anchors.fill: parent
                }
                Text { objectName: "_progressText"; visible: false; anchors.centerIn: parent; color: "white"; style: Text.Outline; styleColor: "#c2185b"
                       textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 11; bold: true } }
            }
        }
        Column {
            anchors { left: avatarFrame.right; leftMargin: Theme.spacing; right: shake.left; rightMargin: Theme.spacing
                      verticalCenter: parent.verticalCenter }
            spacing: 2
            Row {
                spacing: 8
                width: parent.width
                VText {
                    objectName: "_name"
                    width: Math.min(implicitWidth, parent.width - 60)
                    color: Theme.textOnDark
                    wrapMode: Text.NoWrap; elide: Text.ElideRight
                    font { pixelSize: Theme.fontTitle; bold: true }
                }
                Rectangle {
                    objectName: "_dialogBadgeView"
                    property var components: ["DialogBadgeView"]
                    visible: false
                    height: 26; width: badgeText.implicitWidth + 18; radius: 13
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    Text { id: badgeText; objectName: "_badgeText"; anchors.centerIn: parent
                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                }
            }
            VText { objectName: "_status"; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
        }
        ShakeButton {
            id: shake
            objectName: "_shakeButton"
            width: 56; height: 56; radius: 28
            anchors { right: more.left; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        }
        Rectangle {
            id: more
            objectName: "_moreButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "transparent"
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            // Its colour marks the open menu.
            Rectangle {
                objectName: "_moreButtonImage"
                property var components: ["Image", "ColorChanger"]
                anchors.fill: parent; radius: parent.radius
                color: "#33000000"
            }
            Text { anchors.centerIn: parent; text: "⋯"; color: "white"; font { pixelSize: 34; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: more.clicked() }
        }
    }
    Rectangle {
        id: chat
        // The picker lifts the conversation by its height while it shows.
        // The picker lifts the conversation, input bar and all, by its height while it shows.
        anchors { left: parent.left; right: parent.right; top: header.bottom
                  bottom: stickers.visible ? stickers.top : parent.bottom }
        radius: Theme.radiusLarge
        color: Theme.panel
        Rectangle { width: parent.width; height: Theme.radiusLarge; anchors.bottom: parent.bottom; color: Theme.panel }
        Image {
            objectName: "_background"
            property var components: ["RawPicture", "RemoteRawImage"]
            visible: false
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        // Pinned over the messages: the push banner, the relation with the partner, and the
        // padawan's quest while the player is this partner's master; out of the way while typing.
        Column {
            id: pinned
            objectName: "_panelOfPanels"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            spacing: Theme.spacingSmall
            PushDisabledView {
                id: pushBanner
                objectName: "_pushDisabledView"
                width: parent.width
            }
            Rectangle {
                objectName: "_relationProgressView"
                property var components: ["UserRelationScrollItemView"]
                visible: false
                width: parent.width; height: 60; radius: Theme.radiusMedium
                color: Theme.surfaceRaised
                Row {
                    anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Text { text: "💞"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
                    VText { objectName: "name"; color: Theme.textOnDark; width: 170; elide: Text.ElideRight
                            wrapMode: Text.NoWrap; font { pixelSize: Theme.fontBody; bold: true }
                            anchors.verticalCenter: parent.verticalCenter }
                    Rectangle {
                        width: 72; height: 30; radius: 15; color: "#ff5c8a"; anchors.verticalCenter: parent.verticalCenter
                        Row {
                            anchors.centerIn: parent; spacing: 4
                            Text { objectName: "relationLevel"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                            Text { text: "lvl"; color: "white"; font { family: Theme.fontFamily; pixelSize: 13 } }
                        }
                    }
                }
                Row {
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    PillButton { objectName: "giftButton"; visible: false; width: 52; height: 44; text: "🎁" }
                    PillButton { objectName: "inviteButton"; visible: false; width: 52; height: 44; text: "💌"
                                 baseColor: Theme.positive; edgeColor: Theme.positiveDark }
                }
            }
            Item {
                id: masters
                objectName: "_mastersPanel"
                property var components: ["MastersMiniDialogDailyTaskPanel"]
                visible: false
                width: parent.width
                height: mastersRows.height
                Column {
                    id: mastersRows
                    objectName: "_content"
                    width: parent.width
                    spacing: 6
                }
            }
            Rectangle {
                objectName: "_mastersPanelStub"
                visible: false
                width: parent.width; height: 52; radius: Theme.radiusMedium
                color: Theme.surfaceRaised
                VText { anchors.centerIn: parent; text: "🎓  All quests done — well mentored!"; color: Theme.textOnDark
                        font { pixelSize: Theme.fontSmall; bold: true } }
            }
        }
        MessageList {
            objectName: "_verticalScroller"
            anchors { left: parent.left; right: parent.right; top: pinned.visible && pinned.height > 0 ? pinned.bottom : parent.top
                      bottom: inputBar.top
                      leftMargin: Theme.spacing; rightMargin: Theme.spacing; topMargin: Theme.spacing }
        }
        Column {
            objectName: "_dialogStub"
            visible: false
            anchors.centerIn: parent
            spacing: Theme.spacingSmall
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👋"; font.pixelSize: 64 }
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Say hello!"; color: Theme.textOnLight
                    font { pixelSize: Theme.fontBody; bold: true } }
        }
        // Over the messages while the player types: a tap closes the sticker picker.
        Rectangle {
            objectName: "_hideButton"
            property var components: ["Button"]
            signal clicked()
            visible: false
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: inputBar.top }
            color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        ConversationInputBar {
            id: inputBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        }
    }
    MessageStickersPanel {
        id: stickers
        objectName: "_messageStickersPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 420
    }
    Rectangle {
        objectName: "_recordPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: chat.bottom; margins: Theme.spacing
                  rightMargin: Theme.spacing + 3 * (60 + Theme.spacingSmall) }
        height: 60; radius: 30
        color: Theme.panelSoft
        Row {
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            spacing: 10
            Rectangle { width: 14; height: 14; radius: 7; color: "#ef2058"; anchors.verticalCenter: parent.verticalCenter }
            Text { objectName: "_recordDurationText"; text: "00:00"; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Item {
            objectName: "_slideToCancel"
            property var components: ["OpacityGroup"]
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 190; height: 30
            VText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    text: "‹ Slide to cancel"; color: Theme.textOnLightDim; font.pixelSize: 16 }
        }
    }
    Card {
        objectName: "_voiceMsgHint"
        property var components: ["VoiceMessageHint"]
        visible: false
        width: 320; height: 64; radius: Theme.radiusMedium; color: Theme.panel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        VText { objectName: "_text"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                width: parent.width - 70; wrapMode: Text.WordWrap; color: Theme.textOnLight; font.pixelSize: 15 }
        Rectangle {
            objectName: "_hintButton"
            property var components: ["Button"]
            signal clicked()
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 36; height: 36; radius: 18; color: Theme.panelSoft
            Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnLight; font.pixelSize: 16 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    Card {
        objectName: "_dialogDropdownAnimator"
        property var components: ["Animator"]
        property var params: ({})
        visible: false
        // Fades in as the flag "visible" rises.
        opacity: params.visible === true ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
        width: 300; height: menu.height + 2 * Theme.spacing
        radius: Theme.radiusMedium
        color: Theme.panel
        anchors { right: parent.right; top: header.bottom; rightMargin: Theme.spacing; topMargin: -10 }
        Column {
            id: menu
            width: parent.width - 2 * Theme.spacing
            anchors.centerIn: parent
            spacing: 4
            MenuEntry { objectName: "_clearStoryButton"; label: "🧹  Clear history" }
            MenuEntry { objectName: "_removeFromPadawanButton"; label: "🎓  Stop mentoring"; visible: false }
            Item {
                objectName: "_blockUserBtnObj"
                width: parent.width; height: 52
                MenuEntry { objectName: "_blockUserButton"; label: "🚫  Block"; width: parent.width }
            }
            Item {
                objectName: "_unblockUserBtnObj"
                width: parent.width; height: 52
                visible: false
                MenuEntry { objectName: "_unblockUserButton"; label: "✅  Unblock"; width: parent.width }
            }
        }
    }
    ConversationHint { objectName: "_hintWithText" }
    // Where the dating-route hint points: just above the input bar's left end.
    Item { objectName: "_hintIcon"; width: 40; height: 40; x: 40; anchors { bottom: parent.bottom; bottomMargin: 150 } }
    Rectangle {
        objectName: "_datingRoutesHint"
        property var components: ["Image", "OpacityGroup", "PopupColorWithText"]
        visible: false
        z: 40
        width: 300; height: 72
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; property var components: ["Image"]; width: 18; height: 18; rotation: 45; color: parent.color
                    x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 10 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
