import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The voice game's lobby: Explore (the hashtag filter and the hot rooms), All (the popular and the
// recommended rooms) and Related (the own room, the recent rooms and those the player follows),
// each list paging as it nears its end.
ListScreenFrame {
    property var components: ["VoiceGameLobbyScreenView"]
    title: "Voice game"
    Row {
        id: tabs
        spacing: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        PillButton { objectName: "_exploreTabButton"; text: "Explore"; implicitWidth: 118; implicitHeight: 52 }
        PillButton { objectName: "_allTabButton"; text: "All"; implicitWidth: 118; implicitHeight: 52 }
        PillButton { objectName: "_relatedTabButton"; text: "Related"; implicitWidth: 118; implicitHeight: 52 }
        PillButton { objectName: "_tasksButton"; text: "Tasks"; implicitWidth: 118; implicitHeight: 52 }
    }
    component RoomList: ListView {
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: Component {
            VListItem {
                property var components: ["VoiceGameRoomItemView"]
                width: ListView.view ? ListView.view.width : 0
                height: 92
                Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
                Text {
                    id: micIcon
                    text: "🎙️"
                    font.pixelSize: 36
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                }
                Column {
                    anchors { left: micIcon.right; leftMargin: 16; right: enter.left; rightMargin: 10
                              verticalCenter: parent.verticalCenter }
                    spacing: 4
                    Text {
                        objectName: "_title"
                        width: parent.width
                        elide: Text.ElideRight
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Row {
                        spacing: 6
                        Text { text: "👥"; font.pixelSize: 18 }
                        Text {
                            objectName: "_userCount"
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                        }
                    }
                }
                PillButton {
                    id: enter
                    objectName: "_button"
                    text: "Enter"
                    implicitWidth: 130; implicitHeight: 52
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                }
            }
        }
    }
    // Two pages of a tab, named by their buttons above them.
    component PageButtons: Row {
        property alias firstName: first.objectName
        property alias secondName: second.objectName
        property alias firstText: first.text
        property alias secondText: second.text
        spacing: Theme.spacingSmall
        anchors.horizontalCenter: parent.horizontalCenter
        PillButton { id: first; implicitWidth: 200; implicitHeight: 46 }
        PillButton { id: second; implicitWidth: 200; implicitHeight: 46; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
    }
    Item {
        objectName: "_exploreTab"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        Item {
            id: hotTags
            objectName: "_hashTagPanel"
            property var components: ["VoiceGameHashTagPanel"]
            width: parent.width; height: 56
            property Component _toggleTemplate: Component {
                Rectangle {
                    id: toggle
                    property bool checked: false
                    property var components: ["Toggle", "VoiceGameHashTagToggleView"]
                    width: toggleText.implicitWidth + 32; height: 48; radius: 24
                    color: checked ? Theme.accent : Theme.surfaceDim
                    Text {
                        id: toggleText
                        objectName: "_hashTagText"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    MouseArea { anchors.fill: parent; onClicked: toggle.checked = !toggle.checked }
                }
            }
            Flow {
                objectName: "_tagsContent"
                anchors.fill: parent
                spacing: Theme.spacingSmall
            }
        }
        RoomList {
            objectName: "_hotGridAdapter"
            property var components: ["VoiceGameRoomGridAdapter"]
            anchors { left: parent.left; right: parent.right; top: hotTags.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
        }
    }
    Item {
        objectName: "_allTab"
        visible: false
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        PageButtons {
            id: allPages
            firstName: "_popularPageButton"; firstText: "Popular"
            secondName: "_recommendedPageButton"; secondText: "Recommended"
        }
        Flickable {
            id: allPager
            objectName: "_allPager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: allPages.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 2
            contentHeight: height
            RoomList {
                objectName: "_popularGridAdapter"
                property var components: ["VoiceGameRoomGridAdapter"]
                x: 0; width: allPager.width; height: allPager.height
            }
            RoomList {
                objectName: "_recommendedGridAdapter"
                property var components: ["VoiceGameRoomGridAdapter"]
                x: allPager.width; width: allPager.width; height: allPager.height
            }
        }
    }
    Item {
        objectName: "_relatedTab"
        visible: false
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        Rectangle {
            id: myRoom
            width: parent.width; height: 84
            radius: Theme.radiusMedium
            color: Theme.surface
            Text {
                objectName: "_myRoomTitle"
                anchors { left: parent.left; leftMargin: 20; right: myRoomButton.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            PillButton {
                id: myRoomButton
                objectName: "_myRoomButton"
                text: "My room"
                implicitWidth: 160; implicitHeight: 52
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            }
        }
        PageButtons {
            id: relatedPages
            anchors.top: myRoom.bottom
            anchors.topMargin: Theme.spacing
            firstName: "_recentPageButton"; firstText: "Recent"
            secondName: "_followingPageButton"; secondText: "Following"
        }
        Flickable {
            id: relatedPager
            objectName: "_relatedPager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: relatedPages.bottom; topMargin: Theme.spacingSmall; bottom: parent.bottom }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 2
            contentHeight: height
            RoomList {
                objectName: "_recentGridAdapter"
                property var components: ["VoiceGameRoomGridAdapter"]
                x: 0; width: relatedPager.width; height: relatedPager.height
            }
            RoomList {
                objectName: "_followingGridAdapter"
                property var components: ["VoiceGameRoomGridAdapter"]
                x: relatedPager.width; width: relatedPager.width; height: relatedPager.height
            }
        }
    }
}
