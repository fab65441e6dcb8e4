import QtQuick
import "../../../Common"
import ".."

// The room's conversations panel: a sheet at the bottom of the room with the conversation list
// or one partner's messenger. Its code sets its height (expanded or collapsed) and slides it.
Rectangle {
    id: panel
    property var components: ["RoomPersonalDialogsPanel"]
    // Its parent goes first when the room's scene is torn down.
    anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined
              bottom: parent ? parent.bottom : undefined }
    height: 660
    z: 60
    radius: Theme.radiusLarge
    color: Theme.backgroundBottom
    SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1; strength: 0.5 }
    MouseArea { anchors.fill: parent }

    // The badge that tells the room chat mentioned the player; it slides in above the panel.
    Rectangle {
        objectName: "_mentionAnimation"
        property var components: ["Button"]
        signal clicked()
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: -60
        width: 220; height: 48; radius: 24
        color: Theme.gold
        Text { anchors.centerIn: parent; text: "@ You were mentioned"; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // The handle row: expand or collapse, and close.
    Item {
        id: handle
        width: parent.width; height: 52
        Rectangle { width: 64; height: 6; radius: 3; color: "#55ffffff"; anchors { top: parent.top; topMargin: 8
                    horizontalCenter: parent.horizontalCenter } }
        Rectangle {
            objectName: "_expandBtn"
            property var components: ["Button"]
            signal clicked()
            visible: true
            width: 44; height: 36; radius: 18
            color: "#33000000"
            anchors { right: close.left; rightMargin: 8; top: parent.top; topMargin: 8 }
            Text { anchors.centerIn: parent; text: "⌃"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "_collapseBtn"
            property var components: ["Button"]
            signal clicked()
            visible: false
            width: 44; height: 36; radius: 18
            color: "#33000000"
            anchors { right: close.left; rightMargin: 8; top: parent.top; topMargin: 8 }
            Text { anchors.centerIn: parent; text: "⌄"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            id: close
            objectName: "_hideButton"
            property var components: ["Button"]
            signal clicked()
            width: 44; height: 36; radius: 18
            color: "#33000000"
            anchors { right: parent.right; rightMargin: Theme.spacing; top: parent.top; topMargin: 8 }
            Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 18 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // The conversation list: all conversations and wards.
    Item {
        objectName: "_dialogsView"
        property var components: ["RoomDialogsListView"]
        anchors { left: parent.left; right: parent.right; top: handle.bottom; bottom: parent.bottom
                  leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        Row {
            id: tabs
            objectName: "_pageTabs"
            spacing: 10
            height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: [["_classicTabButton", "💬 All"], ["_wardButton", "🎓 Wards"]]
                Rectangle {
                    objectName: modelData[0]
                    property var components: ["Button"]
                    signal clicked()
                    width: 200; height: 44; radius: 22
                    color: Theme.surfaceDim
                    Text { anchors.centerIn: parent; text: modelData[1]; color: Theme.textOnDark
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
        VText {
            objectName: "_singlePageStub"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            height: 44
            text: "💬 Messages"; color: Theme.textOnDark
            font { pixelSize: Theme.fontBody; bold: true }
        }
        DialogsPage { objectName: "_dialogsPageClassic"; anchors { fill: parent; topMargin: 40 } }
        DialogsPage { objectName: "_dialogsPageWards"; anchors { fill: parent; topMargin: 40 } visible: false }
    }

    // One partner's messenger.
    Item {
        objectName: "_messengerView"
        property var components: ["RoomPersonalMessengerView"]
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
        visible: false
        anchors { left: parent.left; right: parent.right; top: handle.bottom; bottom: parent.bottom }
        Item {
            id: header
            width: parent.width; height: 76
            Rectangle {
                id: back
                objectName: "_backButton"
                property var components: ["Button"]
                signal clicked()
                width: 48; height: 48; radius: 24
                color: "#33000000"
                anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                Text { anchors.centerIn: parent; text: "‹"; color: "white"; anchors.verticalCenterOffset: -3
                       font { family: Theme.fontFamily; pixelSize: 38; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: back.clicked() }
            }
            Rectangle {
                id: avatarFrame
                objectName: "_profileButton"
                property var components: ["Button"]
                signal clicked()
                width: 60; height: 60; radius: Theme.radiusMedium
                color: "#ffd6e4"
                anchors { left: back.right; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 32 }
                Image {
                    objectName: "_avatar"
                    property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 4 }
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    objectName: "_status"
                    width: 16; height: 16; radius: 8
                    color: Theme.positive
                    border { color: "white"; width: 3 }
                    anchors { right: parent.right; bottom: parent.bottom; margins: -3 }
                }
                MouseArea { anchors.fill: parent; onClicked: avatarFrame.clicked() }
            }
            Row {
                anchors { left: avatarFrame.right; leftMargin: Theme.spacing; right: shake.left; rightMargin: Theme.spacing
                          verticalCenter: parent.verticalCenter }
                spacing: 8
                VText {
                    objectName: "_name"
                    width: Math.min(implicitWidth, parent.width - 60)
                    color: Theme.textOnDark
                    wrapMode: Text.NoWrap; elide: Text.ElideRight
                    font { pixelSize: Theme.fontBody; bold: true }
                }
                Rectangle {
                    objectName: "_dialogBadgeView"
                    property var components: ["DialogBadgeView"]
                    visible: false
                    height: 24; width: badgeText.implicitWidth + 16; radius: 12
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    Text { id: badgeText; objectName: "_badgeText"; anchors.centerIn: parent
                           color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                }
            }
            ShakeButton {
                id: shake
                objectName: "_shakeButton"
                width: 48; height: 48; radius: 24
                anchors { right: more.left; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            }
            Rectangle {
                id: more
                objectName: "_moreButton"
                property var components: ["Button"]
                signal clicked()
                width: 48; height: 48; radius: 24
                color: "transparent"
                anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                // Its colour marks the open menu.
                Rectangle {
                    objectName: "_moreButtonImage"
                    property var components: ["Image", "ColorChanger"]
                    anchors.fill: parent; radius: parent.radius
                    color: "#33000000"
                }
                Text { anchors.centerIn: parent; text: "⋯"; color: "white"; font { pixelSize: 30; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: more.clicked() }
            }
        }
        Rectangle {
            id: chat
            // The picker lifts the conversation, input bar and all, by its height while it shows.
            anchors { left: parent.left; right: parent.right; top: header.bottom
                      bottom: stickers.visible ? stickers.top : parent.bottom }
            radius: Theme.radiusLarge
            color: Theme.panel
            Image {
                objectName: "_background"
                property var components: ["RawPicture", "RemoteRawImage"]
                visible: false
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
            MessageList {
                objectName: "_verticalScroller"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: inputBar.top
                          leftMargin: Theme.spacing; rightMargin: Theme.spacing; topMargin: Theme.spacing }
            }
            Column {
                objectName: "_dialogStub"
                visible: false
                anchors.centerIn: parent
                spacing: Theme.spacingSmall
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👋"; font.pixelSize: 56 }
                VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Say hello!"; color: Theme.textOnLight
                        font { pixelSize: Theme.fontBody; bold: true } }
            }
            // Over the messages while the player types: a tap closes the sticker picker.
            Rectangle {
                objectName: "_hideStickersButton"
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
            height: 360
        }
        Rectangle {
            objectName: "_recordPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; bottom: chat.bottom; margins: Theme.spacing
                      rightMargin: Theme.spacing + 3 * (60 + Theme.spacingSmall) }
            height: 60; radius: 30
            color: Theme.panelSoft
            Text { objectName: "_recordDurationText"; text: "00:00"; color: Theme.textOnLight
                   anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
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
                MenuEntry { objectName: "_complainButton"; label: "⚠️  Report" }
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
        Item {
            objectName: "_spinner"
            property var components: ["OpacityGroup", "LoadingSpinner"]
            anchors.centerIn: parent
            width: 72; height: 72
            visible: false
            Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 44 }
        }
    }

    // The ward hint, shown the first times a ward conversation opens on this device.
    Card {
        objectName: "_wardPanel"
        visible: false
        width: parent.width - 2 * Theme.spacing; height: 72
        radius: Theme.radiusMedium; color: Theme.panel
        anchors { horizontalCenter: parent.horizontalCenter; top: handle.bottom; topMargin: 84 }
        VText { anchors { left: parent.left; leftMargin: 16; right: wardClose.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                wrapMode: Text.WordWrap; color: Theme.textOnLight; font.pixelSize: 15
                text: "🎓 Your ward learns the game with you: answer their questions and keep them playing." }
        Rectangle {
            id: wardClose
            objectName: "_wardPanelCloseButton"
            property var components: ["Button"]
            signal clicked()
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 36; height: 36; radius: 18; color: Theme.panelSoft
            Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnLight; font.pixelSize: 16 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
