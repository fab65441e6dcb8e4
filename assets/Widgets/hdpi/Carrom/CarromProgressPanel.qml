import QtQuick
import QtQuick.Controls
import "../../../Common"

// One player's card in a match: the photo, the name with its icons, the tokens, the turn's bar,
// the score with the red piece, and the emoji bubble. `mirrored` lays it out for the right side.
Card {
    id: card
    property bool mirrored: false
    // A match's card keeps its tokens to itself.
    property bool showTokens: false
    property var components: ["CarromPlayerProgressPanel"]
    // Tall enough for the score's two places, the red piece's 40 units above the pieces' count,
    // between the name and the turn's bar.
    width: 200; height: 126
    color: Theme.surface
    Item {
        objectName: "_playerPanel"
        property var components: ["CarromPlayerPanel"]
        anchors { fill: parent; margins: 10 }
        Rectangle {
            id: avatarFrame
            width: 56; height: 56; radius: Theme.radiusSmall
            color: "#f6e58d"
            x: card.mirrored ? parent.width - width : 0
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 36 }
            Image {
                objectName: "_playerAvatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors { fill: parent; margins: 3 }
                fillMode: Image.PreserveAspectCrop
            }
        }
        Row {
            objectName: "_nameWithIcons"
            property var components: ["NameWithIcons"]
            spacing: 4
            layoutDirection: card.mirrored ? Qt.RightToLeft : Qt.LeftToRight
            x: card.mirrored ? 0 : avatarFrame.width + 10
            width: parent.width - avatarFrame.width - 10
            Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
            Text {
                objectName: "_nameText"
                width: Math.min(implicitWidth, parent.width - 4)
                elide: Text.ElideRight
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
            Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
        }
        // The player's microphone: its colour by the state (grey without voice, green while it
        // sends, dim while it is off), crossed out while off or without voice.
        Item {
            id: micButton
            objectName: "_micButton"
            property var components: ["Button", "PlayerMicButton", "ColorStateComponent"]
            property string stateColors: "0:#ffc940,1:#27c97a,2:#9aa0a6,3:#5c6370"
            signal clicked()
            width: 24; height: 24
            // A badge on the photo's lower inner corner.
            x: card.mirrored ? avatarFrame.x - 6 : avatarFrame.width - width + 6
            y: avatarFrame.height - height + 6
            z: 2
            Rectangle { objectName: "_micIcon"; anchors.fill: parent; radius: width / 2; color: "#5c6370" }
            Text { anchors.centerIn: parent; text: "🎙"; font.pixelSize: 13 }
            Text {
                objectName: "_micState"
                property var components: ["MicMultiStateComponent"]
                // Shown while the microphone is off or the match has no voice.
                property string activeStates: "2,3"
                anchors.centerIn: parent
                text: "🚫"
                font.pixelSize: 18
                opacity: 0.8
                visible: false
            }
            MouseArea { anchors.fill: parent; onClicked: micButton.clicked() }
        }
        // How loud the player speaks.
        Item {
            objectName: "_volumeSlider"
            property var components: ["AnimatedSliderComponent"]
            width: avatarFrame.width; height: 5
            x: avatarFrame.x
            y: avatarFrame.height + 2
            Slider {
                id: volume
                objectName: "_slider"
                anchors.fill: parent
                from: 0; to: 200; value: 0
                enabled: false
                padding: 0
                background: Rectangle {
                    radius: 2; color: "#40000000"
                    Rectangle { width: parent.width * volume.visualPosition; height: parent.height; radius: 2; color: Theme.positive }
                }
                handle: Item {}
            }
        }
        Row {
            spacing: 4
            y: 58
            visible: card.showTokens
            x: card.mirrored ? parent.width - avatarFrame.width - 10 - width : avatarFrame.width + 10
            Text { text: "🪙"; font.pixelSize: 16 }
            Text { objectName: "_tokensAmount"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        }
    }
    Item {
        objectName: "_turnTimer"
        property var components: ["CarromTurnTimer"]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 10
        Item {
            objectName: "_canvasGroup"
            property var components: ["OpacityGroup"]
            anchors.fill: parent
            opacity: 0
            Rectangle { anchors.fill: parent; radius: 5; color: "#40000000" }
            Rectangle {
                objectName: "_timer"
                property real fillAmount: 1
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: parent.width * fillAmount
                radius: 5
                color: fillAmount > 0.25 ? Theme.positive : Theme.accent
            }
        }
    }
    Item {
        objectName: "_playerScore"
        property var components: ["AnimatedScoreComponent"]
        width: 80; height: 30
        x: card.mirrored ? parent.width - 10 - 56 - 10 - width : 10 + 56 + 10
        y: 72
        Item {
            objectName: "_topScoreContainer"
            property var components: ["OpacityGroup"]
            x: 0; y: -40; width: parent.width; height: parent.height
            visible: false
            Item {
                objectName: "_redChipScore"
                property var components: ["ScoreView"]
                width: parent.width; height: 30
                y: 0
                Rectangle { objectName: "_highlight"; anchors.fill: parent; radius: 15; color: "#33ffffff"; visible: false }
                Text { objectName: "_scoreText"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                       color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                Image { objectName: "_redChipIcon"; width: 24; height: 24; anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                        Rectangle { anchors.fill: parent; radius: width / 2; color: "#d8243a"; border { color: "#8a1020"; width: 3 } } }
            }
        }
        Item {
            objectName: "_defaultChipScore"
            property var components: ["ScoreView"]
            width: parent.width; height: 30
            y: 0
            Rectangle { objectName: "_highlight"; anchors.fill: parent; radius: 15; color: "#33ffffff" }
            Text { objectName: "_scoreText"; text: "0"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                   color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
            Item {
                objectName: "_playerChipView"
                property var components: ["PlayerChipView"]
                width: 26; height: 26
                anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                Image { objectName: "_defaultChipIcon"; anchors.fill: parent }
            }
        }
    }
    Item {
        objectName: "_emojiAnimator"
        property var components: ["CarromEmojiAnimator"]
        width: 72; height: 72
        x: card.mirrored ? -width / 2 : card.width - width / 2
        y: card.height - 24
        z: 5
        Item {
            objectName: "_emojiBubble"
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; radius: width / 2; color: "white"; border { color: Theme.gold; width: 3 } }
            Image { objectName: "_emojiImage"; anchors { fill: parent; margins: 10 } }
        }
    }
}
