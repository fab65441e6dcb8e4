import QtQuick
import "../../../Common"
import ".."

// The input bar of a conversation: the text field, the picture, sticker and voice buttons and
// the send button. The conversation screen and the in-room messenger share it. The picture and
// voice buttons step aside while the player types; the send button shows once there is text.
Row {
    id: inputBar
    objectName: "_advancedInputPanel"
    property var components: ["AdvancedInputPanel"]
    spacing: Theme.spacingSmall
    height: 60
    VInputField {
        objectName: "_input"
        width: parent.width - (60 + Theme.spacingSmall) * ((imageButton.visible ? 1 : 0) + (stickerButton.visible ? 1 : 0)
                                                         + (mic.visible ? 1 : 0) + (send.visible ? 1 : 0))
        height: 60
        placeholderText: "Write a message"
    }
    ChatImageButton {
        id: imageButton
        objectName: "_imageButton"
        color: Theme.gold
    }
    Rectangle {
        id: stickerButton
        objectName: "_stickersButton"
        property var components: ["Button"]
        signal clicked()
        width: 60; height: 60; radius: 30
        color: Theme.panelSoft
        Text {
            id: stickerFace
            objectName: "_stickerButtonAnimator"
            property var components: ["Animator"]
            property var params: ({})
            // The "Shine" trigger counts up: each rise plays the shine once.
            property int shine: params.Shine || 0
            anchors.centerIn: parent; text: "😊"; font.pixelSize: 26
            SequentialAnimation {
                id: shineAnimation
                NumberAnimation { target: stickerFace; property: "scale"; to: 1.25; duration: 180; easing.type: Easing.OutQuad }
                NumberAnimation { target: stickerFace; property: "scale"; to: 1; duration: 220; easing.type: Easing.InQuad }
            }
            onShineChanged: shineAnimation.restart()
        }
        MouseArea { anchors.fill: parent; onClicked: stickerButton.clicked() }
        Rectangle {
            objectName: "_messageStickerNewIcon"
            visible: false
            width: 16; height: 16; radius: 8
            anchors { right: parent.right; top: parent.top; rightMargin: 2; topMargin: 2 }
            color: Theme.accent
            border { color: "white"; width: 2 }
        }
    }
    Item {
        id: mic
        objectName: "_micRecordPanel"
        property var components: ["MicRecordPanel"]
        width: 60; height: 60
        Rectangle {
            objectName: "_micButton"
            property var components: ["MicButton"]
            anchors.fill: parent; radius: 30
            color: Theme.surfaceRaised
            Item {
                objectName: "_micContainer"
                property var components: ["OpacityGroup"]
                anchors.fill: parent
                Text { objectName: "_micIcon"; anchors.centerIn: parent; text: "🎤"; color: "white"; font.pixelSize: 26 }
            }
            Rectangle {
                objectName: "_durationContainer"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 2 }
                width: 44; height: 20; radius: 10; color: Theme.panelSoft
                Text { objectName: "_recordDurationText"; anchors.centerIn: parent; text: "60s"
                       color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 12 } }
            }
            Card {
                objectName: "_disabledHint"
                visible: false
                width: 240; height: 56; radius: Theme.radiusMedium; color: Theme.panel
                anchors { right: parent.right; bottom: parent.top; bottomMargin: 26 }
                VText { anchors.centerIn: parent; width: parent.width - 24; wrapMode: Text.WordWrap
                        text: "Voice messages are off for this player"; color: Theme.textOnLight
                        font.pixelSize: 14 }
            }
        }
    }
    Rectangle {
        id: send
        objectName: "_sendButton"
        property var components: ["Button"]
        signal clicked()
        width: 60; height: 60; radius: 30
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "➤"; color: "white"; font.pixelSize: 28 }
        MouseArea { anchors.fill: parent; onClicked: send.clicked() }
    }
}
