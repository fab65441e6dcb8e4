import QtQuick
import "../../Common"

// The clan league: the cups around the clan's league with the countdown, the groups of clans
// with their prizes and cups, the separators, and the placeholders.
Rectangle {
    id: screen
    property var components: ["ClanLeagueScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    property Component _placesGroupsSeparatorPrefab: Component {
        Rectangle {
            width: 510; height: 56
            radius: Theme.radiusMedium
            color: "#33000000"
            Text {
                objectName: "_separatorText"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    property Component _placesGroupPrefab: Component {
        Rectangle {
            property var components: ["ClanLeaguePlacesGroup"]
            width: 510; height: Math.max(rows.height, rewards.height) + 24
            radius: Theme.radiusLarge
            color: Theme.surface
            property Component _clubSlotPrefab: Component {
                Rectangle {
                    property var components: ["RatingClanSlot", "Button"]
                    signal clicked()
                    width: 350; height: 64; radius: Theme.radiusMedium
                    color: "transparent"
                    Rectangle {
                        objectName: "_select"
                        anchors.fill: parent; radius: parent.radius
                        color: "#22ffffff"; border { color: Theme.accent; width: 3 }
                        visible: false
                    }
                    Item {
                        x: 6; width: 40; height: parent.height
                        Rectangle {
                            objectName: "_firstPlaceIcon"
                            anchors.centerIn: parent
                            width: 36; height: 36; radius: 18
                            color: Theme.gold
                            visible: false
                        }
                        Text {
                            objectName: "_placeLabel"
                            anchors.centerIn: parent
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                    }
                    Rectangle {
                        id: emblemBox
                        x: 50; width: 48; height: 48; radius: 12
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.surfaceRaised
                        Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 28 }
                        Image {
                            objectName: "_emblem"
                            property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    Column {
                        x: 108; width: 150
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "_nameLabel"
                            width: parent.width
                            elide: Text.ElideRight
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                        Text {
                            objectName: "_membersLabel"
                            color: Theme.textOnDarkDim
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                        }
                    }
                    Rectangle {
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        width: 84; height: 36; radius: 18
                        color: Theme.surfaceDim
                        Text {
                            objectName: "_pointsLabel"
                            anchors.centerIn: parent
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            property Component _separatorPrefab: Component {
                Rectangle { width: 330; height: 1; color: "#33ffffff" }
            }
            property Component _productRewardSlotPrefab: Component {
                Rectangle {
                    width: 100; height: 90; radius: Theme.radiusMedium
                    color: Theme.panelSoft
                    Text { anchors.horizontalCenter: parent.horizontalCenter; y: 6; text: "🎁"; font.pixelSize: 36 }
                    Image {
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.horizontalCenter: parent.horizontalCenter; y: 4
                        width: 56; height: 56
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        objectName: "_count"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                        color: Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                }
            }
            Column {
                id: rows
                objectName: "_slotsContainer"
                x: 12; y: 12
                spacing: 4
                Text {
                    objectName: "_noLeadersYetSlot"
                    width: 350; height: 64
                    verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
                    text: "No leaders yet"
                    color: Theme.textOnDarkDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                    visible: false
                }
            }
            Rectangle {
                objectName: "_shadowOfReward"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 8 }
                width: 124; radius: Theme.radiusMedium
                color: "#22000000"
            }
            Column {
                id: rewards
                objectName: "_rewardsSlotsContainer"
                anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 12 }
                spacing: 6
                Text {
                    objectName: "_rewardCaption"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Prizes"
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                Item {
                    objectName: "_nextCupReward"
                    width: 100; height: 70
                    visible: false
                    Text { anchors.centerIn: parent; text: "⬆️🏆"; font.pixelSize: 30 }
                    Image {
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                    }
                }
                Item {
                    objectName: "_prevCupReward"
                    width: 100; height: 70
                    visible: false
                    Text { anchors.centerIn: parent; text: "⬇️🏆"; font.pixelSize: 30 }
                    Image {
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }
    }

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
    VText {
        text: "Club league"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: help
        objectName: "_helpButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "❓"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: help.clicked() }
    }

    Item {
        id: pager
        objectName: "_scrollPagerGroup"
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: pass.top; topMargin: Theme.spacing }
        Item {
            id: cups
            objectName: "_cupsHeader"
            property var components: ["ClanLeagueCupsHeader"]
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 200
            Row {
                id: cupRow
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                spacing: 10
                Repeater {
                    model: [["_leftCup1", 64], ["_leftCup2", 80], ["_centerCup", 110], ["_rightCup2", 80], ["_rightCup1", 64]]
                    Item {
                        width: modelData[1]; height: 110
                        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: modelData[1] * 0.6 }
                        Image {
                            objectName: modelData[0]
                            property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }
            VText {
                id: caption
                objectName: "_currentLeagueCaption"
                anchors { horizontalCenter: parent.horizontalCenter; top: cupRow.bottom; topMargin: 6 }
                color: Theme.textOnDark
                wrapMode: Text.NoWrap
                font { pixelSize: Theme.fontBody; bold: true }
            }
            Rectangle {
                objectName: "_timer"
                property var components: ["Timer"]
                anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: 4 }
                width: 200; height: 36; radius: 18
                color: Theme.surfaceDim
                Row {
                    anchors.centerIn: parent; spacing: 6
                    Text { text: "⏰"; font.pixelSize: 18 }
                    Text { objectName: "_text"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
            }
        }
        Flickable {
            id: groupsFlick
            anchors { left: parent.left; right: parent.right; top: cups.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
            contentHeight: groups.height + 40
            clip: true
            Column {
                id: groups
                objectName: "_placesGroupsContainer"
                x: (groupsFlick.width - width) / 2
                spacing: 12
            }
        }
    }
    Rectangle {
        id: pass
        objectName: "_vorlPassPanel"
        property var components: ["Button", "VorlPassPromoPanel"]
        signal clicked()
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: visible ? 80 : 0
        radius: Theme.radiusLarge
        color: Theme.accent
        visible: false
        VText { anchors.centerIn: parent; text: "🎟️ Points of the club league count for the Vorl Pass"; color: "white"; font.bold: true }
        Image {
            objectName: "_banner"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        MouseArea { anchors.fill: parent; onClicked: pass.clicked() }
    }
    Repeater {
        model: [["_waitingPlaceholder", "⏳", "The round is over: the results are on their way"],
                ["_unavailablePlaceholder", "🛡️", "Join a club to play in the club league"],
                ["_errorPlaceholder", "⚠️", "The club league could not be loaded"]]
        Column {
            objectName: modelData[0]
            anchors.centerIn: parent
            spacing: 12
            visible: false
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData[1]; font.pixelSize: 64 }
            VText {
                width: 420
                horizontalAlignment: Text.AlignHCenter
                text: modelData[2]
                color: Theme.textOnDark
            }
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
