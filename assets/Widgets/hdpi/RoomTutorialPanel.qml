import QtQuick
import "../../Common"

// The tutorial over the bottle table: the step card at the bottom (where the chat is), pointing
// hands, an arrow over each seat for a received gift, hint bubbles, celebration particles and the
// completion card with the reward and the way to a real table. The room screen places it over its
// table and gives it the table's ring so the arrows stand over the seats.
Item {
    id: panel
    property var components: ["RoomTutorialPanel"]
    property real tableX: width / 2
    property real tableY: 352
    property real ringX: 220
    property real ringY: 232

    component Hand: Item {
        property string pointer: "👆"
        visible: false
        width: 56; height: 56
        Text {
            id: finger
            anchors.centerIn: parent
            text: parent.pointer
            font.pixelSize: 44
            SequentialAnimation on anchors.verticalCenterOffset {
                loops: Animation.Infinite
                running: finger.visible
                NumberAnimation { from: 0; to: 10; duration: 450; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 10; to: 0; duration: 450; easing.type: Easing.InOutQuad }
            }
        }
    }

    component Bubble: Rectangle {
        visible: false
        width: Math.max(120, bubbleText.implicitWidth + 28); height: bubbleText.implicitHeight + 20
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text {
            id: bubbleText
            objectName: "_text"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 300)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
    }

    // The step card, where the chat sits.
    Item {
        objectName: "hintPanel"
        anchors.fill: parent
        Card {
            objectName: "_panel"
            color: Theme.panel
            width: Math.min(parent.width - 32, 500); height: 236
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            Row {
                x: 24; y: 20; spacing: 10
                Text { objectName: "_stepNumber"; color: Theme.accent
                       font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
                Text { objectName: "_stepName"; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            }
            Text {
                objectName: "_stepDescription"
                x: 24; y: 68; width: parent.width - 48
                wrapMode: Text.WordWrap
                color: Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
            Rectangle {
                objectName: "_nextButton"
                property var components: ["Button"]
                signal clicked()
                width: 220; height: 58; radius: 29
                color: Theme.accent
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                Text {
                    objectName: "_nextButtonText"
                    anchors.centerIn: parent
                    text: "Next"
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }

    // "{name} gifted you!" over the seat of the bot who sent it.
    Repeater {
        model: 12
        Rectangle {
            objectName: "giftArrow" + index
            readonly property real angle: index * Math.PI / 6
            visible: false
            width: arrowText.implicitWidth + 24; height: 40; radius: 20
            color: Theme.gold
            x: panel.tableX + panel.ringX * Math.sin(angle) - width / 2
            y: panel.tableY - panel.ringY * Math.cos(angle) - 92
            Text {
                id: arrowText
                objectName: "_text"
                anchors.centerIn: parent
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
            Text { anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "▼"; color: Theme.gold; font.pixelSize: 18 }
        }
    }

    Bubble { objectName: "hintPopupWithText" }
    Bubble { objectName: "hintMultiGiftPopupWithText"; x: 24; y: 120 }
    Bubble { objectName: "hintMultiGiftPopupWithTextMSG1"; x: 40; y: 170 }
    Bubble { objectName: "hintMultiGiftPopupWithTextMSG2"; anchors.right: parent.right; anchors.rightMargin: 40; y: 230 }
    Bubble { objectName: "hintMultiGiftPopupWithTextMSG3"; x: 60; y: 520 }

    Row {
        objectName: "particlesPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        spacing: 28
        Repeater { model: ["🎉", "💖", "✨", "🎁", "✨", "💖", "🎉"]; Text { text: modelData; font.pixelSize: 34 } }
    }

    // The end of the tutorial: the reward and the way to a real table.
    Card {
        objectName: "completeInfo"
        visible: false
        color: Theme.panel
        width: Math.min(parent.width - 48, 460); height: 300
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            spacing: 10
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🎉"; font.pixelSize: 48 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Text { text: "🪙"; font.pixelSize: 34 }
                Text {
                    objectName: "reward"
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true }
                }
            }
        }
        Rectangle {
            objectName: "exitButton"
            property var components: ["Button"]
            signal clicked()
            width: 260; height: 60; radius: 30
            color: Theme.positive
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            Text { anchors.centerIn: parent; text: "Play ▶"; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    // In the card's top corner: the profile's settings, and linking an account for a player on
    // the device's own account.
    Row {
        anchors { right: parent.right; rightMargin: 30; bottom: parent.bottom; bottomMargin: 40 + 236 - 14 - 44 }
        spacing: 8
        Rectangle {
            objectName: "linkSocialButton"
            property var components: ["Button"]
            signal clicked()
            visible: false
            width: 44; height: 44; radius: 22; color: "#ffe4ec"
            Text { anchors.centerIn: parent; text: "🔗"; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "settingsButton"
            property var components: ["Button"]
            signal clicked()
            width: 44; height: 44; radius: 22; color: "#ffe4ec"
            Text { anchors.centerIn: parent; text: "⚙️"; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // The hands: each at its control, the following ones moved to their target by code.
    Item {
        objectName: "hands"
        anchors.fill: parent
        Hand { objectName: "nextButtonHand"; x: parent.width / 2 + 70; y: parent.height - 82 }
        Hand { objectName: "yesAnswerButtonHand"; x: panel.tableX + 40; y: panel.tableY + 118 }
        Hand { objectName: "increaseChanceButtonHand"; x: panel.tableX - 28; y: panel.tableY + 118 }
        Hand { objectName: "profileButtonHand" }
        Hand { objectName: "profileSlotHand" }
        Hand { objectName: "exitButtonHand"; x: parent.width / 2 + 90; y: parent.height / 2 + 112 }
        Hand { objectName: "giftButtonHand" }
        Hand { objectName: "multiGiftButtonHand" }
    }
}
