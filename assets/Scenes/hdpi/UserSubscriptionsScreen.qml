import QtQuick
import Qt.labs.qmlmodels
import "../../Common"
import "../../Widgets/hdpi/Profile"

// Whom the player follows, who follows them and their truth-or-dare matches: three pages of a
// pager behind its tabs, a search by name, and rows that swipe open to unfollow.
ListScreenFrame {
    id: screen
    property var components: ["UserSubscriptionsScreenView"]
    title: "Followers"
    RoundButton {
        objectName: "_searchButton"
        glyph: "🔍"
        anchors { right: parent.right; top: parent.top; topMargin: -68 }
    }
    // The tabs are the pager's index: they sit beside it, under one parent.
    Item {
        id: body
        anchors.fill: parent
        Rectangle {
            id: tabs
            objectName: "_tabs"
            property var components: ["TabChanger"]
            width: tabRow.width + 8; height: 60; radius: 30
            color: "#33000000"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            Row {
                id: tabRow
                anchors.centerIn: parent
                spacing: 4
                Tab { objectName: "_followingTab"; label: "Following" }
                Tab { objectName: "_followersTab"; label: "Followers" }
                Tab { objectName: "_matchesTab"; label: "Matches" }
            }
        }
        Item {
            id: searchBar
            objectName: "_searchBar"
            height: 60
            anchors { left: parent.left; right: parent.right; top: tabs.visible ? tabs.bottom : parent.top; topMargin: 10 }
            VInputField {
                objectName: "_searchField"
                placeholderText: "Search by name"
                anchors { left: parent.left; right: clear.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            }
            RoundButton { id: clear; objectName: "_clearSearchButton"; glyph: "✕"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
        }
        Flickable {
            id: pager
            objectName: "_pager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      top: searchBar.visible ? searchBar.bottom : (tabs.visible ? tabs.bottom : parent.top); topMargin: 10 }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 3
            contentHeight: height
            SubscriptionsPage { objectName: "_followingPage"; x: 0; width: pager.width; height: pager.height; pageType: "subscribes"
                                listName: "_followingList"; prefix: "_following"; emptyText: "You follow no one yet" }
            SubscriptionsPage { objectName: "_followersPage"; x: pager.width; width: pager.width; height: pager.height; pageType: "followers"
                                listName: "_followersList"; prefix: "_followers"; emptyText: "No followers yet" }
            Item {
                objectName: "_matchesPage"
                x: pager.width * 2; width: pager.width; height: pager.height
                Column {
                    anchors.centerIn: parent
                    spacing: 24
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💞"; font.pixelSize: 64 }
                    VText {
                        objectName: "_matchesCount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.textOnDark
                        font { pixelSize: 56; bold: true }
                        text: "0"
                    }
                    VText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(pager.width - 60, 520)
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textOnDarkDim
                        text: "Players who chose you in truth or dare"
                    }
                    PillButton { objectName: "_goToRoomButton"; anchors.horizontalCenter: parent.horizontalCenter; text: "Play truth or dare" }
                }
                Rectangle {
                    objectName: "_matchesHint"
                    width: Math.min(pager.width - 40, 560); height: hintText.implicitHeight + 40
                    radius: Theme.radiusMedium
                    color: "#fff4c2"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                    VText {
                        id: hintText
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
                        color: "#4a2a00"
                        wrapMode: Text.WordWrap
                        text: "When you and another player choose each other in truth or dare, you become a match"
                    }
                    Rectangle {
                        objectName: "_matchesHintButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
    }
    // The player a gift is chosen for, over the blurred screen while the gift shop is open.
    Rectangle {
        objectName: "_shopUserHud"
        property var components: ["Animator", "UserSubscriptionShopUserHud"]
        visible: false
        // Lifted onto the top layer while shown: placed by its parent's size, whichever it is.
        width: Math.min((parent ? parent.width : 600) - 40, 560); height: 120
        x: parent ? (parent.width - width) / 2 : 0; y: 20
        radius: Theme.radiusMedium
        color: Theme.surface
        Rectangle {
            id: hudAvatarFrame
            width: 88; height: 88; radius: Theme.radiusSmall + 6
            color: "#ffd6e4"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 46 }
            Image {
                objectName: "_hudAvatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                anchors { fill: parent; margins: 4 }
                fillMode: Image.PreserveAspectCrop
            }
        }
        VText {
            objectName: "_hudUserName"
            anchors { left: hudAvatarFrame.right; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            color: Theme.textOnDark
            wrapMode: Text.NoWrap; elide: Text.ElideRight
            font { pixelSize: Theme.fontBody; bold: true }
        }
        // Where the gift shop's animations aim.
        Item { objectName: "_shopPlaceholder"; height: 1; anchors { left: parent.left; right: parent.right; top: parent.bottom } }
    }
    Text {
        objectName: "_pageSpinner"
        visible: false
        text: "⏳"; font.pixelSize: 32
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }

    component Tab: Item {
        id: tab
        property string label
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 160; height: 52
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 26; color: "transparent" }
        Text { objectName: "_text"; anchors.centerIn: parent; text: tab.label; color: Theme.textOnDarkDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
    }

    component SubscriptionsPage: Item {
        id: page
        property var components: ["UserSubscriptionOsaList"]
        property string pageType
        property string listName
        property string prefix
        property string emptyText
        ListView {
            objectName: page.listName
            property var components: ["UserSubscriptionOsaListAdapter"]
            property string elementTemplates: "UserSubscriptionElement"
            anchors.fill: parent
            clip: true
            reuseItems: true
            cacheBuffer: 0
            spacing: 10
            delegate: DelegateChooser {
                role: "kind"
                DelegateChoice {
                    roleValue: "UserSubscriptionElement"
                    VListItem {
                        id: row
                        property var components: ["UserSubscriptionOsaElementWidget"]
                        // A row waiting in the list's pool after a search left it out stays where it
                        // was, undrawn: hidden, so no press lands on it.
                        visible: !pooled
                        width: ListView.view ? ListView.view.width : 0
                        height: 104
                        Flickable {
                            objectName: "_swipe"
                            property var components: ["ScrollPane"]
                            anchors.fill: parent
                            contentWidth: row.width + 150
                            contentHeight: height
                            flickableDirection: Flickable.HorizontalFlick
                            clip: true
                            Rectangle {
                                id: card
                                width: row.width; height: row.height
                                radius: Theme.radiusMedium
                                color: Theme.surface
                                Rectangle {
                                    objectName: "_profileButton"
                                    property var components: ["Button"]
                                    signal clicked()
                                    anchors.fill: parent
                                    color: "transparent"
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                                Rectangle {
                                    id: avatarFrame
                                    width: 80; height: 80; radius: Theme.radiusSmall + 6
                                    color: "#ffd6e4"
                                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 42 }
                                    Image {
                                        objectName: "_avatar"
                                        property var components: ["RawPicture", "PlayerAvatar"]
                                        anchors { fill: parent; margins: 4 }
                                        fillMode: Image.PreserveAspectCrop
                                    }
                                    Rectangle {
                                        objectName: "_photoButton"
                                        property var components: ["Button"]
                                        signal clicked()
                                        anchors.fill: parent
                                        color: "transparent"
                                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                    }
                                    Rectangle {
                                        objectName: "_statusIcon"
                                        width: 20; height: 20; radius: 10
                                        color: Theme.positive
                                        border { color: "white"; width: 3 }
                                        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                                    }
                                }
                                VText {
                                    objectName: "_userName"
                                    anchors { left: avatarFrame.right; leftMargin: 16; right: message.left; rightMargin: 10
                                              verticalCenter: parent.verticalCenter }
                                    color: Theme.textOnDark
                                    wrapMode: Text.NoWrap; elide: Text.ElideRight
                                    font { pixelSize: Theme.fontBody; bold: true }
                                }
                                Rectangle {
                                    id: message
                                    objectName: "_sendMessageButton"
                                    property var components: ["Button"]
                                    signal clicked()
                                    width: 56; height: 56; radius: 28; color: "#33ffffff"
                                    anchors { right: gift.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                                    Text { anchors.centerIn: parent; text: "✉️"; font.pixelSize: 28 }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                                Rectangle {
                                    objectName: "_lockedMessageButton"
                                    property var components: ["Button"]
                                    signal clicked()
                                    visible: false
                                    width: 56; height: 56; radius: 28; color: "#33ffffff"
                                    anchors { right: gift.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                                    Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 26 }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                                Rectangle {
                                    id: gift
                                    objectName: "_giftButton"
                                    property var components: ["Button"]
                                    signal clicked()
                                    width: 56; height: 56; radius: 28; color: "#33ffffff"
                                    anchors { right: hand.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                                    Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 30 }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                                // The hand: a tap's press for the photo, a slide to the left for the swipe.
                                Item {
                                    id: hand
                                    objectName: "_tutorialHand"
                                    property var components: ["Animator", "UserSubscriptionTutorialHandAnimView"]
                                    property QtObject params: null
                                    property int handClick: params ? params.HandClick || 0 : 0
                                    property int handSwipe: params ? params.HandSwipe || 0 : 0
                                    width: 56; height: 56
                                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                                    onHandClickChanged: { handSwipeAnimation.stop(); handGlyph.x = 0; handClickAnimation.restart() }
                                    onHandSwipeChanged: { handClickAnimation.stop(); handGlyph.scale = 1; handSwipeAnimation.restart() }
                                    Text { id: handGlyph; objectName: "_tutorialHandText"; width: parent.width; height: parent.height
                                           horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                                           font.pixelSize: 40; text: "👆" }
                                    SequentialAnimation {
                                        id: handClickAnimation
                                        loops: Animation.Infinite
                                        NumberAnimation { target: handGlyph; property: "scale"; to: 0.8; duration: 300 }
                                        NumberAnimation { target: handGlyph; property: "scale"; to: 1; duration: 300 }
                                        PauseAnimation { duration: 400 }
                                    }
                                    SequentialAnimation {
                                        id: handSwipeAnimation
                                        loops: Animation.Infinite
                                        NumberAnimation { target: handGlyph; property: "x"; to: -60; duration: 600 }
                                        NumberAnimation { target: handGlyph; property: "x"; to: 0; duration: 300 }
                                        PauseAnimation { duration: 400 }
                                    }
                                }
                            }
                            Rectangle {
                                objectName: "_unfollowButton"
                                property var components: ["Button"]
                                signal clicked()
                                x: row.width + 10
                                width: 140; height: row.height
                                radius: Theme.radiusMedium
                                color: "#f53462"
                                Text { anchors.centerIn: parent; color: "white"; text: "Unfollow"; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                            }
                        }
                    }
                }
            }
        }
        Column {
            objectName: page.prefix + "Stub"
            anchors.centerIn: parent
            spacing: 10
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👥"; font.pixelSize: 64 }
            VText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textOnDarkDim; text: page.emptyText }
        }
        Column {
            objectName: page.prefix + "SearchStub"
            anchors.centerIn: parent
            spacing: 10
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🔍"; font.pixelSize: 64 }
            VText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textOnDarkDim; text: "Nobody by that name" }
        }
        Text {
            objectName: page.prefix + "Spinner"
            visible: false
            anchors.centerIn: parent
            text: "⏳"; font.pixelSize: 48
        }
    }
}
