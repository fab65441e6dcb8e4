import QtQuick
import Qt.labs.qmlmodels
import "../../../Common"

// One page of the conversation list: the search bar, the rows and the two stubs.
Item {
    id: page
    property var components: ["DialogsPageView"]
    // One of a ward's figures: its icon, "current from maximum" and a bar.
    component WardStat: Rectangle {
        property string icon
        property var components: ["WardStatElement"]
        width: (parent.width - 20) / 3; height: 48; radius: 12
        color: "#26ffffff"
        Text { id: statIcon; text: icon; font.pixelSize: 18
               anchors { left: parent.left; leftMargin: 8; top: parent.top; topMargin: 4 } }
        VText {
            objectName: "_label"
            anchors { left: statIcon.right; leftMargin: 6; right: parent.right; rightMargin: 6
                      verticalCenter: statIcon.verticalCenter }
            color: Theme.textOnDark; wrapMode: Text.NoWrap; elide: Text.ElideRight
            font.pixelSize: 15
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            height: 8; radius: 4; color: "#33000000"
            VImage {
                id: statBar
                objectName: "_progressBar"
                property var components: ["Image"]
                anchors.fill: parent
                Rectangle { width: parent.width * statBar.fillAmount; height: parent.height; radius: 4; color: Theme.gold }
            }
        }
    }
    Rectangle {
        objectName: "_searchBar"
        visible: false
        width: parent.width; height: 64
        color: "transparent"
        VInputField {
            objectName: "_searchInputField"
            anchors { fill: parent; margins: 6 }
            placeholderText: "Search by name"
        }
    }
    ListView {
        objectName: "_verticalScroller"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "DialogWardView"
        anchors { fill: parent; topMargin: 70 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "DialogWardView"
                VListItem {
                    id: row
                    property var components: ["DialogWardElementWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: wardPanel.visible ? 172 : 112
                    Rectangle {
                        objectName: "_rowButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        radius: Theme.radiusMedium
                        color: Theme.surface
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        id: avatarFrame
                        width: 84; height: 84; radius: Theme.radiusSmall + 6
                        color: "#ffd6e4"
                        anchors { left: parent.left; leftMargin: 14; top: parent.top; topMargin: 14 }
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 44 }
                        Image {
                            objectName: "_avatar"
                            property var components: ["RawPicture", "PlayerAvatar"]
                            anchors { fill: parent; margins: 4 }
                            fillMode: Image.PreserveAspectCrop
                        }
                        Rectangle {
                            objectName: "_statusIcon"
                            width: 20; height: 20; radius: 10
                            color: Theme.positive
                            border { color: "white"; width: 3 }
                            anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                        }
                        Item {
                            objectName: "_heartAnimationComponent"
                            property var components: ["HeartAnimationComponent"]
                            visible: false
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -12 }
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
                        }
                    }
                    Column {
                        anchors { left: avatarFrame.right; leftMargin: 16; right: side.left; rightMargin: 10
                                  verticalCenter: avatarFrame.verticalCenter }
                        spacing: 6
                        Row {
                            width: parent.width
                            spacing: 8
                            VText {
                                objectName: "_userName"
                                width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 8 : 0)
                                                - (vipBadge.visible ? vipBadge.width + 8 : 0) - medals.width)
                                color: Theme.textOnDark
                                wrapMode: Text.NoWrap; elide: Text.ElideRight
                                font { pixelSize: Theme.fontBody; bold: true }
                            }
                            Rectangle {
                                id: badge
                                objectName: "_customizationView"
                                property var components: ["DialogCustomizationView"]
                                visible: false
                                height: 26; width: badgeText.implicitWidth + 18; radius: 13
                                color: Theme.gold
                                Text { id: badgeText; objectName: "_badgeText"; anchors.centerIn: parent
                                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                            }
                            Item {
                                id: vipBadge
                                objectName: "_vipSystemBadge"
                                property var components: ["VipSystemBadgePanelExtendedUi"]
                                property string badgeSprites: "2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑"
                                visible: false
                                width: 24; height: 24
                                VImage { objectName: "_image"; property var components: ["Image"]; anchors.fill: parent }
                            }
                            Row {
                                id: medals
                                objectName: "_achievementMedalsPanel"
                                property var components: ["AchievementMedalsPanel"]
                                property Component _medalTemplate: Component {
                                    Item {
                                        objectName: "medal"
                                        property var components: ["AchievementMedalView"]
                                        width: 22; height: 22
                                        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 16 }
                                        Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                                    }
                                }
                                Row { objectName: "_medalsPlaceholder"; spacing: 2; visible: false }
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 4
                            VText {
                                objectName: "_lastMessagePrefix"
                                color: Theme.gold
                                wrapMode: Text.NoWrap
                                font.pixelSize: Theme.fontSmall
                            }
                            VText {
                                objectName: "_lastMessage"
                                width: parent.width - x
                                color: Theme.textOnDarkDim
                                wrapMode: Text.NoWrap; elide: Text.ElideRight
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                    }
                    Column {
                        id: side
                        width: 96
                        spacing: 10
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: avatarFrame.verticalCenter }
                        VText {
                            objectName: "_lastMessageDate"
                            width: parent.width
                            horizontalAlignment: Text.AlignRight
                            color: Theme.textOnDarkDim
                            wrapMode: Text.NoWrap
                            font.pixelSize: 16
                        }
                        Item {
                            width: parent.width; height: 28
                            Badge {
                                objectName: "_unreadMessagesCounter"
                                anchors.right: parent.right
                                Text { objectName: "_unreadMessagesCounterText"; anchors.centerIn: parent; color: "white"
                                       font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                            }
                        }
                    }
                    Item {
                        id: wardPanel
                        objectName: "_wardPanel"
                        visible: false
                        height: 48
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                        Row {
                            objectName: "_wardStatsPanel"
                            anchors.fill: parent
                            spacing: 10
                            WardStat { objectName: "_loginStat"; icon: "📅" }
                            WardStat { objectName: "_messageStat"; icon: "💬" }
                            WardStat { objectName: "_leagueStat"; icon: "🏆" }
                        }
                        Rectangle {
                            id: reward
                            objectName: "_rewardButton"
                            property var components: ["Button"]
                            signal clicked()
                            visible: false
                            anchors.fill: parent
                            radius: 24
                            color: Theme.gold
                            opacity: enabled ? 1 : 0.6
                            VText { anchors.centerIn: parent; text: "🎁  Collect the ward's reward"; color: Theme.textOnLight
                                    font { pixelSize: Theme.fontSmall; bold: true } }
                            MouseArea { anchors.fill: parent; onClicked: reward.clicked() }
                        }
                    }
                }
            }
            DelegateChoice { VListItem { width: 0; height: 0; visible: false } }
        }
    }
    Column {
        objectName: "_dialogStub"
        visible: false
        anchors.centerIn: parent
        spacing: Theme.spacing
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💌"; font.pixelSize: 72 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "No conversations yet"; color: Theme.textOnDark
                font { pixelSize: Theme.fontBody; bold: true } }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Say hi to someone in a room!"; color: Theme.textOnDarkDim }
    }
    Column {
        objectName: "_searchStub"
        visible: false
        anchors.centerIn: parent
        spacing: Theme.spacing
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🔍"; font.pixelSize: 72 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Nobody found"; color: Theme.textOnDark
                font { pixelSize: Theme.fontBody; bold: true } }
    }
    Badge {
        objectName: "_pageUnreadCounter"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: 4 }
        Text { objectName: "_pageUnreadCounterText"; anchors.centerIn: parent; color: "white"
               font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
    }
}
