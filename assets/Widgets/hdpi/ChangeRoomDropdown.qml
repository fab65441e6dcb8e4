import QtQuick
import "../../Common"

// The change-room menu, dropped from the top: the ways out of the table, the recent partners, the
// players matched by photo, the route partners and the join-a-friend queue.
Item {
    property var components: ["ChangeRoomDropdown"]
    // The form for a room change with photos: a wider card with larger photo strips.
    property bool withPhotos: false
    visible: false
    anchors.fill: parent
    // A route partner in the strip: her photo and name; a tap goes to her table.
    property Component _onboardingPartnerButtonPrefab: Component {
        Rectangle {
            id: partnerButton
            property var components: ["Button"]
            signal clicked()
            width: 96; height: 124; radius: 16; color: "#efe6fb"
            MouseArea { anchors.fill: parent; onClicked: partnerButton.clicked() }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                width: 72; height: 72; radius: 36; color: "#e3d5f7"; clip: true
                Text { anchors.centerIn: parent; text: "💃"; font.pixelSize: 40 }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
            }
            Text {
                objectName: "_name"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                width: parent.width - 10; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                textFormat: Text.PlainText; color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
            }
        }
    }
    Rectangle { anchors.fill: parent; color: "#801a0b2b" }
    Item {
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 }
        width: Math.min(parent.width - 40, withPhotos ? 360 : 320); height: menuColumn.implicitHeight + 28
        radius: Theme.radiusLarge; color: "#fbf7ff"
        SoftShadow { anchors.fill: parent; radius: parent.radius; z: -1; strength: 0.4 }
        MouseArea { anchors.fill: parent }
        Column {
            id: menuColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
            spacing: 8
            Text {
                objectName: "_timerText"
                visible: false
                width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14 }
            }
            Repeater {
                model: [["_randomRoomButton", "🔄", "_randomRoomCaption", "Random room"],
                        ["_playTodButton", "🎲", "", "Truth or dare"],
                        ["_voiceButton", "🎙", "_voiceCaption", "Speakers room"],
                        ["_internationalButton", "🌍", "", "International room"],
                        ["_joinFriendButton", "🤝", "", "Join a friend"],
                        ["_exitButton", "🏠", "", "Leave to the lobby"]]
                Rectangle {
                    objectName: modelData[0]
                    property var components: ["Button"]
                    signal clicked()
                    visible: modelData[0] === "_randomRoomButton" || modelData[0] === "_exitButton"
                    width: parent.width; height: 46; radius: 23
                    color: modelData[0] === "_exitButton" ? "#ffe1ea" : "#efe6fb"
                    // The engine switches a locked control's `enabled` off: it greys out.
                    opacity: enabled ? 1 : 0.5
                    Row {
                        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 16 }
                        spacing: 10
                        Text { text: modelData[1]; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter }
                        Text { objectName: modelData[2]; text: modelData[3]; color: Theme.textOnLight
                               anchors.verticalCenter: parent.verticalCenter
                               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                    }
                    Text {
                        objectName: modelData[0] === "_randomRoomButton" ? "_buttonTimerIcon" : ""
                        visible: false
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        text: "⏱"; font.pixelSize: 16
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            // The recent partners online: a tap joins their table.
            Item {
                objectName: "_interactionsListBlock"
                property var components: ["InteractionsListView", "OpacityGroup"]
                visible: false
                width: parent.width; height: 156
                Text { id: partnersTitle; text: "Recent partners"; color: Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                Flickable {
                    anchors { left: parent.left; right: parent.right; top: partnersTitle.bottom; topMargin: 4; bottom: parent.bottom }
                    contentWidth: partnersRow.width
                    clip: true
                    Row { id: partnersRow; objectName: "_playersList"; spacing: 8 }
                }
            }
            Rectangle {
                objectName: "_premiumPanel"
                visible: false
                width: parent.width; height: 52; radius: 16; color: "#fff3d6"
                Column {
                    anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 14 }
                    Text { text: "👑 More changes with photos"; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    Text { objectName: "_premiumPanelTimer"; visible: false; color: Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: 12 } }
                }
                Rectangle {
                    objectName: "_getPremiumButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 70; height: 34; radius: 17; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "Get"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            Rectangle {
                objectName: "_premiumPanelRedesigned"
                visible: false
                width: parent.width; height: 52; radius: 16; color: "#ffe9b3"
                Text { anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 14 }
                       text: "👑 VIP: changes with photos"; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                Rectangle {
                    objectName: "_getPremiumRedesignedButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 70; height: 34; radius: 17; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "Try"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            // Players matched by photo, and the dating route's partners: a tap picks one.
            Repeater {
                model: [["_matchedPlayersPanel", "Matched by photo", false],
                        ["_matchedPlayersPanelRedesigned", "Matched by photo", true],
                        ["_onboardingPartnersPanel", "Your route partners", false]]
                Item {
                    objectName: modelData[0]
                    visible: false
                    width: parent.width; height: 156
                    Text { id: panelTitle; text: modelData[1]; color: Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                    Rectangle {
                        objectName: modelData[2] ? "_matchedPlayersRefreshButton" : ""
                        property var components: modelData[2] ? ["Button"] : []
                        signal clicked()
                        visible: modelData[2]
                        opacity: enabled ? 1 : 0.5
                        anchors { right: parent.right; top: parent.top }
                        width: 28; height: 22; radius: 11; color: "#efe6fb"
                        Text { anchors.centerIn: parent; text: "🔄"; font.pixelSize: 13 }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Flickable {
                        anchors { left: parent.left; right: parent.right; top: panelTitle.bottom; topMargin: 4; bottom: parent.bottom }
                        contentWidth: panelRow.width
                        clip: true
                        Row { id: panelRow; objectName: modelData[0] === "_onboardingPartnersPanel" ? "_onboardingPartnersList" : "_matchedPlayersList"; spacing: 8 }
                    }
                }
            }
            Rectangle {
                objectName: "_joinQueueBlock"
                visible: false
                width: parent.width; height: 46; radius: 23; color: "#efe6fb"
                Rectangle {
                    id: friendRing
                    anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 6 }
                    width: 36; height: 36; radius: 18; color: "#e3d5f7"; clip: true
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 20 }
                    Image {
                        objectName: "_friendAvatar"
                        property var components: ["RawPicture"]
                        anchors { fill: parent; margins: 2 }
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Text { objectName: "_friendName"; anchors { verticalCenter: parent.verticalCenter; left: friendRing.right; leftMargin: 10 }
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                Rectangle {
                    objectName: "_leaveQueueButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 90; height: 32; radius: 16; color: Theme.accent
                    Text { anchors.centerIn: parent; text: "Leave"; color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
}
