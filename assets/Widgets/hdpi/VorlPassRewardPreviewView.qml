import QtQuick
import "../../Common"

// One page of a locked reward: its title and the visual of its kind. Every visual starts hidden.
Item {
    id: page
    property var components: ["VorlPassRewardPreviewView"]
    width: 492; height: 220

    Item {
        objectName: "_titleRoot"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 34
        Text {
            objectName: "_title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }

    Item {
        id: stage
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: 176; height: 176

        Item {
            objectName: "_goodsView"
            property var components: ["CollectionItemPreviewSlot"]
            visible: false
            anchors.fill: parent
            Item {
                objectName: "_icon"
                property var components: ["PlayerIcon"]
                anchors.fill: parent
                Item {
                    objectName: "_rotationRoot"
                    anchors.fill: parent
                    Rectangle { id: rim; anchors.fill: parent; anchors.margins: 14; radius: width / 2
                                color: Theme.surfaceRaised; border { color: "white"; width: 4 } }
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 64 }
                    Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]
                            anchors.fill: rim; anchors.margins: 5; fillMode: Image.PreserveAspectCrop }
                    Item { objectName: "_frameRoot"; anchors.fill: parent }
                    Item { objectName: "_giftRoot"; width: 52; height: 52; anchors { right: parent.right; bottom: parent.bottom } }
                    Item { objectName: "_hatRoot"; width: 96; height: 96
                           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -44 } }
                }
            }
            Text { objectName: "_nameField"; visible: false; text: "" }
        }
        Item {
            objectName: "_productView"
            property var components: ["ProductViewAdditionalImage"]
            visible: false
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 96; visible: productIcon.status !== Image.Ready }
            Image {
                id: productIcon
                objectName: "_icon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_countText"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                textFormat: Text.PlainText
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 30; bold: true }
            }
        }
        Item {
            objectName: "_effectView"
            property var components: ["LeagueRewardEffect"]
            visible: false
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 96 }
            Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
            Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 10 } fillMode: Image.PreserveAspectFit }
        }
        Rectangle {
            objectName: "_stickerView"
            property var components: ["MessageStickerView"]
            visible: false
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.panelSoft
            Text { anchors.centerIn: parent; text: "😺"; font.pixelSize: 90; visible: sticker.status !== Image.Ready }
            Image {
                id: sticker
                objectName: "_image"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 14 }
                fillMode: Image.PreserveAspectFit
            }
        }
        Item {
            objectName: "_bottleView"
            property var components: ["VorlPassBottlePreview"]
            visible: false
            anchors.fill: parent
            Item {
                objectName: "_bottle"
                anchors.fill: parent
                Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 100 }
                Image {
                    objectName: "_bottleImage"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
        Item {
            objectName: "_petBoxPreview"
            property var components: ["VorlPassPetBoxPreview"]
            visible: false
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "🐾"; font.pixelSize: 100 }
            Image {
                objectName: "_petBoxImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
        Item {
            objectName: "_emoticonPreview"
            property var components: ["EmoticonsAnimationComponent"]
            visible: false
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "😊"; font.pixelSize: 100; visible: !skeleton.visible }
            Item {
                id: skeleton
                objectName: "_skeletonGraphic"
                property var components: ["SkeletonAnimation"]
                property bool drawsSkeleton: false
                property string animationName: ""
                property real animationProgress: 0
                anchors.fill: parent
                visible: false
                Text {
                    visible: !parent.drawsSkeleton
                    anchors.centerIn: parent
                    text: "😊"
                    font.pixelSize: 90 + 20 * Math.sin(Math.PI * parent.animationProgress)
                }
            }
        }
    }

    // The wide visuals: a background with the player on it, a chat line in its frame.
    Rectangle {
        objectName: "_backgroundView"
        property var components: ["VorlPassBackgroundPreview"]
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: 300; height: 176
        radius: Theme.radiusMedium
        color: Theme.surfaceDim
        clip: true
        Text { anchors.centerIn: parent; text: "🌄"; font.pixelSize: 72 }
        Image { objectName: "_bg"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        Image { objectName: "_backgroundAnimatedImage"; property var components: ["RawPicture", "AnimatedImage"]
                visible: false; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        Rectangle {
            width: 76; height: 76; radius: 38
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            color: Theme.surfaceRaised; border { color: "white"; width: 3 }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 34 }
            Image { objectName: "_playerIcon"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 3 } fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_loadingHourglass"; visible: false; anchors { right: parent.right; top: parent.top; margins: 10 }
               text: "⌛"; font.pixelSize: 28 }
    }
    Item {
        objectName: "_chatMessageFrameView"
        property var components: ["VorlPassChatMessageFramePreview"]
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        width: 360; height: 110
        Rectangle {
            id: avatar
            width: 64; height: 64; radius: 32
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            color: Theme.surfaceRaised
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
            Image { objectName: "_playerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 2 } fillMode: Image.PreserveAspectCrop }
        }
        Text {
            objectName: "_nameWithInfo"
            anchors { left: avatar.right; leftMargin: 12; top: parent.top; topMargin: 6 }
            textFormat: Text.PlainText
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Rectangle {
            anchors { left: avatar.right; leftMargin: 12; right: parent.right; top: parent.top; topMargin: 32; bottom: parent.bottom }
            radius: 18
            color: "#efe6ff"
            Item {
                objectName: "_chatMessageFrameView"
                property var components: ["ChatMessageFrameView"]
                anchors.fill: parent
                VImage { objectName: "_frameImage"; property var components: ["Image"]; anchors.fill: parent }
            }
            Item {
                objectName: "_messageGradient"
                property var components: ["NameWithColor"]
                anchors { fill: parent; margins: 14 }
                Text { objectName: "_nameText"; anchors.verticalCenter: parent.verticalCenter; text: "Hi! 👋"
                       textFormat: Text.PlainText; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
            }
        }
    }
    VorlPassRoomBackgroundPreview {
        objectName: "_roomBackgroundPreview"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        width: 300; height: 176
    }

    Rectangle {
        objectName: "_hintButton"
        property var components: ["Button"]
        visible: false
        width: 40; height: 40; radius: 20
        anchors { left: stage.right; top: stage.top; leftMargin: 8 }
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
    }
    PetsProbabilityPopup {
        objectName: "_hint"
        visible: false
        z: 5
    }
}
