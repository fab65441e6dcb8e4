import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Leagues"

// One clan: its card with the join or invite button, the members best first, and for its own
// members the chat page and the leave and options buttons.
Rectangle {
    id: screen
    property var components: ["ClanScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
               anchors.verticalCenterOffset: -4 }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        spacing: 6
        Text { objectName: "_lockerMark"; text: "🔒"; font.pixelSize: 24; visible: false }
        Text {
            objectName: "_clanNameLabel"
            width: Math.min(implicitWidth, 330)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
    Item {
        id: menu
        objectName: "_clanOptionMenuView"
        property var components: ["ClanOptionMenuView"]
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        width: 56; height: 56
        z: 8
        Rectangle {
            objectName: "_showButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; radius: 28
            color: "#33000000"
            visible: false
            Text {
                objectName: "_showButtonImage"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -6
                text: "⋯"; color: "white"
                font { family: Theme.fontFamily; pixelSize: 34; bold: true }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Item {
            objectName: "_menu"
            property var components: ["Animator"]
            property var params: ({})
            visible: false
            anchors { right: parent.right; top: parent.bottom; topMargin: 6 }
            width: 220; height: entries.height + 16
            Rectangle {
                objectName: "_hideButton"
                property var components: ["Button"]
                signal clicked()
                // Anywhere off the menu closes it.
                x: -2000; y: -2000; width: 4000; height: 4000
                color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Card {
                anchors.fill: parent
                color: Theme.panel
                opacity: parent.params.visible === false ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 150 } }
            }
            Column {
                id: entries
                x: 8; y: 8; width: parent.width - 16
                Rectangle {
                    objectName: "_leaveButton"
                    property var components: ["Button"]
                    signal clicked()
                    width: parent.width; height: 52; radius: 12
                    color: "transparent"
                    Row { x: 12; anchors.verticalCenter: parent.verticalCenter; spacing: 10
                          Text { text: "🚪"; font.pixelSize: 24 }
                          VText { text: "Leave"; color: Theme.textOnLight; font.bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Rectangle {
                    objectName: "_optionsButton"
                    property var components: ["Button"]
                    signal clicked()
                    width: parent.width; height: 52; radius: 12
                    color: "transparent"
                    Row { x: 12; anchors.verticalCenter: parent.verticalCenter; spacing: 10
                          Text { text: "⚙️"; font.pixelSize: 24 }
                          VText { text: "Options"; color: Theme.textOnLight; font.bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    Row {
        id: tabs
        objectName: "_animatorPageIndexView"
        property var components: ["AnimatorPageIndexView"]
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        spacing: Theme.spacingSmall
        Rectangle {
            id: chatTab
            objectName: "_chatTabButton"
            property var components: ["Animator", "Button"]
            property QtObject params: null
            signal clicked()
            width: 200; height: 48; radius: 24
            color: params && params.active ? Theme.accent : Theme.surface
            VText { anchors.centerIn: parent; text: "💬 Chat"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: chatTab.clicked() }
        }
        Rectangle {
            id: clanTab
            objectName: "_clanTabButton"
            property var components: ["Animator", "Button"]
            property QtObject params: null
            signal clicked()
            width: 200; height: 48; radius: 24
            color: params && params.active ? Theme.accent : Theme.surface
            VText { anchors.centerIn: parent; text: "🛡️ Clan"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: clanTab.clicked() }
        }
    }
    Flickable {
        id: pager
        objectName: "_horizontalPager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width * 2
        contentHeight: height
        Item {
            id: chatPage
            objectName: "_chatPage"
            x: 0 + Theme.spacing; y: Theme.spacing; width: pager.width - 2 * Theme.spacing; height: pager.height - 2 * Theme.spacing
            Rectangle {
                objectName: "_chatPanel"
                property var components: ["ClanChatView"]
                anchors.fill: parent
                radius: Theme.radiusLarge
                color: Theme.panel
                ClanChatList {
                    objectName: "_chatList"
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: inputBar.top; margins: Theme.spacing }
                }
                property Component _translatorTutorial: Component {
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
                Column {
                    objectName: "_chatPlaceholder"
                    anchors.centerIn: parent
                    spacing: 8
                    visible: false
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💬"; font.pixelSize: 56 }
                    VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Say hi to your clan!"; font.bold: true }
                }
                Row {
                    id: inputBar
                    spacing: Theme.spacingSmall
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
                    height: 60
                    VInputField {
                        objectName: "_inputField"
                        width: parent.width - 60 - Theme.spacingSmall
                        height: 60
                        placeholderText: "Write to your clan"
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
            }
        }
        Item {
            id: clanPage
            objectName: "_clanPage"
            x: pager.width + Theme.spacing; y: Theme.spacing; width: pager.width - 2 * Theme.spacing; height: pager.height - 2 * Theme.spacing
            Card {
                id: card
                objectName: "_clanDescriptionView"
                property var components: ["ClanDescriptionView"]
                width: parent.width; height: 190
                color: Theme.surface
                Item {
                    x: 14; y: 14; width: 96; height: 96
                    Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surfaceRaised }
                    Text { objectName: "_emblemPlaceholder"; anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 56 }
                    Image {
                        objectName: "_emblem"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Column {
                    x: 124; y: 14
                    spacing: 8
                    Rectangle {
                        id: points
                        objectName: "_pointsButton"
                        property var components: ["Button"]
                        signal clicked()
                        width: 160; height: 40; radius: 20
                        color: "#33000000"
                        Row {
                            anchors.centerIn: parent; spacing: 6
                            Text { text: "🏆"; font.pixelSize: 20 }
                            Text { objectName: "_pointsLabel"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        }
                        MouseArea { anchors.fill: parent; onClicked: points.clicked() }
                    }
                    Rectangle {
                        width: 160; height: 40; radius: 20
                        color: "#33000000"
                        Row {
                            anchors.centerIn: parent; spacing: 6
                            Text { text: "👥"; font.pixelSize: 20 }
                            Text { objectName: "_participantsLabel"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        }
                    }
                }
                Column {
                    anchors { right: parent.right; top: parent.top; margins: 14 }
                    spacing: 8
                    Rectangle {
                        id: join
                        objectName: "_joinButton"
                        property var components: ["Button", "Image"]
                        signal clicked()
                        width: 150; height: 52; radius: 26
                        color: Theme.positive
                        visible: false
                        VText { anchors.centerIn: parent; text: "Join"; color: "white"; font.bold: true }
                        MouseArea { anchors.fill: parent; onClicked: join.clicked() }
                    }
                    Rectangle {
                        id: invite
                        objectName: "_inviteButton"
                        property var components: ["Button", "Image"]
                        signal clicked()
                        width: 150; height: 52; radius: 26
                        color: Theme.accent
                        visible: false
                        VText { anchors.centerIn: parent; text: "Invite"; color: "white"; font.bold: true }
                        MouseArea { anchors.fill: parent; onClicked: invite.clicked() }
                    }
                }
                Text {
                    objectName: "_descriptionLabel"
                    x: 14; y: 122
                    width: parent.width - 28
                    height: 56
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: Theme.textOnDarkDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
            Item {
                objectName: "_membersList"
                anchors { left: parent.left; right: parent.right; top: card.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
                SimplePlayersListView { objectName: "_membersPanel"; anchors.fill: parent }
            }
        }
    }
    Rectangle {
        objectName: "_hint"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 460; height: hintText.implicitHeight + 32
        radius: Theme.radiusMedium
        color: Theme.panel
        visible: false
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text {
            id: hintText
            objectName: "_hintText"
            anchors.centerIn: parent
            width: parent.width - 32
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.visible = false }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
    // The menu of a pressed chat line comes from its two templates, made once for every chat.
    Item {
        objectName: "_popupMenu"
        property var components: ["ChatPopupMenu"]
        visible: false
    }
}
