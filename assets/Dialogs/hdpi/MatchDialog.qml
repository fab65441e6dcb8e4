import QtQuick
import "../../Common"

// The players who liked the player, one page each with the photo and the name: paged by a swipe,
// the page counter under them, and a button that opens the conversation with the one shown, or,
// where the first message is written here, sends what was typed, a sticker or a ready-made text.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "MatchDialogView"]
    panelWidth: 500
    // Taller by the first message's field, stickers and ready-made texts where they show.
    panelHeight: 560 + (extras.height > 0 ? extras.height + 24 : 0)
    Component.onCompleted: panel.z = 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.panel }
    Rectangle {
        width: 110; height: 110; radius: 55
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -55 }
        Text { anchors.centerIn: parent; text: "💞"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flickable {
        id: pager
        objectName: "_pager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 120 }
        height: 220
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width
        contentHeight: height
    }
    property Component _elementPrefab: Component {
        Item {
            property var components: ["MatchElement"]
            width: 500; height: 220
            Image {
                objectName: "_avatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                width: 150; height: 150
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                fillMode: Image.PreserveAspectCrop
            }
            VText {
                objectName: "_name"
                width: parent.width - 60
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 172 }
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: Theme.textOnLight
                font { pixelSize: 22; bold: true }
            }
        }
    }
    VText {
        objectName: "_countText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 346 }
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
    }
    Column {
        id: extras
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 452 }
        spacing: 12
        Item {
            objectName: "_inputPanel"
            width: parent.width; height: 52
            visible: false
            VInputField {
                objectName: "_input"
                anchors { left: parent.left; right: parent.right; leftMargin: 40; rightMargin: 40 }
                height: 52
                maximumLength: 250
                placeholderText: "Write a message"
            }
        }
        Row {
            objectName: "_stickersPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            visible: false
            Repeater {
                model: 4
                Rectangle {
                    objectName: "_sticker" + index
                    property var components: ["Button", "MessageStickerView"]
                    signal clicked()
                    width: 84; height: 84
                    radius: Theme.radiusMedium
                    color: Theme.panelSoft
                    Text { anchors.centerIn: parent; text: ["😍", "😘", "👋", "🔥"][index]; font.pixelSize: 40
                           visible: stickerPicture.status !== Image.Ready }
                    Image {
                        id: stickerPicture
                        objectName: "_image"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { fill: parent; margins: 8 }
                        fillMode: Image.PreserveAspectFit
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        Row {
            objectName: "_textMessagesPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            visible: false
            Repeater {
                model: ["Hi! 👋", "Nice answer!", "Let's chat?"]
                Rectangle {
                    objectName: "_textMessage" + index
                    property var components: ["Button"]
                    signal clicked()
                    width: 138; height: 48; radius: 24
                    color: "#f0ecf6"
                    VText { objectName: "_label"; anchors.centerIn: parent; text: modelData; textFormat: Text.PlainText; color: Theme.textOnLight
                            font.pixelSize: 18 }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    PillButton {
        objectName: "_mainButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        Rectangle {
            objectName: "_sendButtonGraphic"
            property var components: ["Image"]
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.height - 5
            radius: height / 2
            color: "#fa4770"
            visible: false
        }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true
                textFormat: Text.PlainText }
    }
}
