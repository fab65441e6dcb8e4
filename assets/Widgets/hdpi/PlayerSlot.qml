import QtQuick
import "../../Common"

// One seat at the table: a rounded card with the player's photo, the name under it and the
// player's vorl count on its corner; an empty seat shows a free place. The card moves into the
// centre when its player is one of the round's pair.
Item {
    property var components: ["PlayerSlot"]
    // Seconds of the move into the centre and back.
    property real moveAnswerTime: 0.35
    // The card's colour under the photo (and while it loads).
    property color tint: "#f3a6c8"
    width: 86; height: 104
    Item {
        objectName: "_card"
        x: 0; y: 0; width: parent.width; height: parent.height
        Item {
            objectName: "_seatButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        // The avatar effect's picture plays over the seat.
        Item { objectName: "_roomAnimationsContainer"; x: -14; y: -14; width: 114; height: 114; z: 5 }
        Rectangle {
            objectName: "_emptyMark"
            x: 6; y: 4; width: 74; height: 74; radius: Theme.radiusMedium
            color: "#2effffff"
            border { color: "#40ffffff"; width: 2 }
            Text { anchors.centerIn: parent; text: "👤"; opacity: 0.45; font.pixelSize: 30 }
            Text { anchors { right: parent.right; bottom: parent.bottom; margins: 10 } text: "+"; color: "#b3ffffff"
                   font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
        }
        Item {
            objectName: "_seatedRoot"
            anchors.fill: parent
            Rectangle {
                objectName: "_selectedMark"
                visible: false
                x: 0; y: -2; width: 86; height: 86; radius: Theme.radiusMedium + 4
                color: "transparent"
                border { color: Theme.gold; width: 5 }
            }
            Rectangle {
                x: 13; y: 8; width: 60; height: 60; radius: Theme.radiusMedium
                color: tint
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 34 }
            }
            PlayerIcon {
                objectName: "_playerIcon"
                x: -1; y: -4; width: 88; height: 88
            }
            Text {
                objectName: "_chanceCaption"
                visible: false
                x: 4; y: 58
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
                Rectangle { z: -1; anchors { fill: parent; margins: -4 } radius: 10; color: Theme.gold }
            }
            Text {
                objectName: "_vorlesText"
                visible: false
                anchors { right: parent.right; rightMargin: 2 }
                y: -6
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
                Rectangle { z: -1; anchors.centerIn: parent; width: Math.max(26, parent.implicitWidth + 12); height: 26; radius: 13
                            color: Theme.accent; border { color: "white"; width: 2 } }
            }
            Text {
                objectName: "_kickedMark"
                visible: false
                anchors { left: parent.left; top: parent.top; leftMargin: -4; topMargin: 48 }
                text: "🥾"; font.pixelSize: 26
            }
            // A golden kick cannot be saved: a gold boot on a gold ring.
            Item {
                objectName: "_kickedGoldMark"
                visible: false
                anchors { left: parent.left; top: parent.top; leftMargin: -6; topMargin: 46 }
                width: 32; height: 32
                Rectangle { anchors.fill: parent; radius: 16; color: Theme.gold; border { color: "white"; width: 2 } }
                Text { anchors.centerIn: parent; text: "🥾"; font.pixelSize: 20 }
            }
            // The status marker: at most one of the three shows.
            Item {
                objectName: "_statusView"
                property var components: ["PlayerSlotStatusView"]
                anchors { right: parent.right; top: parent.top; rightMargin: -6; topMargin: 44 }
                width: 30; height: 30
                Rectangle {
                    objectName: "_freeGift"; visible: false
                    anchors.fill: parent; radius: 15; color: Theme.positive; border { color: "white"; width: 2 }
                    Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 16 }
                }
                Rectangle {
                    objectName: "_leagueOnboarding"; visible: false
                    anchors.fill: parent; radius: 15; color: Theme.gold; border { color: "white"; width: 2 }
                    Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 16 }
                }
                Rectangle {
                    objectName: "_askForPhoto"; visible: false
                    anchors.fill: parent; radius: 15; color: Theme.accent; border { color: "white"; width: 2 }
                    Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 15 }
                    Item {
                        objectName: "_askForPhotoButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
            Item {
                objectName: "_vipSystemBadgeView"
                property var components: ["PlayerVipSystemBadgeView"]
                visible: false
                anchors { left: parent.left; top: parent.top; leftMargin: -4; topMargin: -6 }
                width: 28; height: 28
                Rectangle { anchors.fill: parent; radius: 14; color: "#5b2a86"; border { color: Theme.gold; width: 2 } }
                Text { objectName: "_image"; anchors.centerIn: parent; font.pixelSize: 15 }
            }
            Item {
                objectName: "_paymentStatusView"
                property var components: ["PlayerPaymentStatusView"]
                visible: false
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 0; bottomMargin: 24 }
                width: 24; height: 24
                Text { objectName: "_image"; anchors.centerIn: parent; font.pixelSize: 16 }
            }
            Rectangle {
                objectName: "_invitedStatusView"
                property var components: ["InvitedStatusView"]
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 }
                width: invited.implicitWidth + 12; height: 18; radius: 9; color: "#cc241035"
                Text { id: invited; objectName: "_text"; anchors.centerIn: parent; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 11; bold: true } }
            }
            Rectangle {
                objectName: "_mastersButton"
                property var components: ["MastersSlotButtonView"]
                property string attentionSprite: "emoji:❗"
                property string waitingSprite: "emoji:⏳"
                property string coinSprite: "emoji:🪙"
                visible: false
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: -4; bottomMargin: 24 }
                width: 26; height: 26; radius: 13; color: "#ff9f43"; border { color: "white"; width: 2 }
                VImage { objectName: "_buttonIcon"; property var components: ["Image"]; anchors.fill: parent; anchors.margins: 4; emoji: "❗" }
                PopupWithArrow {
                    objectName: "_hint"
                    visible: false
                    z: 30
                    width: 220; height: 80
                    text: "Your padawan's quest needs you"
                }
                Item {
                    objectName: "_mastersButtonControl"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Rectangle {
                objectName: "_emoticonsButton"
                visible: false
                anchors { right: parent.right; top: parent.top; rightMargin: -8; topMargin: 14 }
                width: 28; height: 28; radius: 14; color: "white"
                Text { anchors.centerIn: parent; text: "😊"; font.pixelSize: 17 }
                Item {
                    objectName: "_emoticonsButtonControl"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            // The onboarding partner's mark: a tap opens her tasks.
            Rectangle {
                objectName: "_onboardingSelectedUserIcon"
                visible: false
                anchors { left: parent.left; top: parent.top; leftMargin: -8; topMargin: 14 }
                width: 28; height: 28; radius: 14; color: Theme.accent
                Text { anchors.centerIn: parent; text: "📋"; font.pixelSize: 15 }
                Item {
                    objectName: "_onboardingSelectedUserIconButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Rectangle {
                objectName: "_partnerAnimated"
                property var components: ["Animator", "RelationshipPartnerAnimated"]
                property var params: ({})
                visible: false
                anchors { left: parent.left; top: parent.top; leftMargin: -6; topMargin: -6 }
                width: 26; height: 26; radius: 13; color: "#ff5c8a"; border { color: "white"; width: 2 }
                Text { anchors.centerIn: parent; text: "💘"; font.pixelSize: 14 }
            }
            Item {
                objectName: "_heartAnimationComponent"
                property var components: ["HeartAnimationComponent"]
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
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
                Item {
                    objectName: "_matchButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Item {
                objectName: "_emoticonsAnimations"
                property var components: ["EmoticonsAnimationComponent"]
                anchors.fill: parent
                z: 6
                Item {
                    objectName: "_skeletonGraphic"
                    property var components: ["SkeletonAnimation"]
                    property bool drawsSkeleton: false
                    property string animationName: ""
                    property real animationProgress: 0
                    anchors.fill: parent
                    visible: false
                    Text { visible: !parent.drawsSkeleton; anchors.centerIn: parent; text: "😍"; font.pixelSize: 30 + 20 * Math.sin(Math.PI * parent.animationProgress) }
                }
            }
            Item {
                objectName: "_voiceIndicator"
                property var components: ["VoicePlayerIndicatorView"]
                anchors.fill: parent
                Rectangle {
                    objectName: "_voiceLight"; visible: false
                    x: 9; y: 4; width: 68; height: 68; radius: Theme.radiusMedium + 2
                    color: "transparent"; border { color: "#5ee37f"; width: 3 }
                }
            }
            Text {
                objectName: "_nameText"
                x: -10; y: 82; width: parent.width + 20
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                style: Text.Raised; styleColor: "#33000000"
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
        }
    }
}
