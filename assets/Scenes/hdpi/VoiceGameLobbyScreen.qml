import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The voice game's lobby: Explore (the hot rooms), All (the popular rooms) and Related (the own
// room and the recent rooms), a list each that pages as it nears its end.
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
    Item {
        objectName: "_exploreTab"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        RoomList {
            objectName: "_hotGridAdapter"
            property var components: ["VoiceGameRoomGridAdapter"]
            anchors.fill: parent
        }
    }
    Item {
        objectName: "_allTab"
        visible: false
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        RoomList {
            objectName: "_popularGridAdapter"
            property var components: ["VoiceGameRoomGridAdapter"]
            anchors.fill: parent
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
        RoomList {
            objectName: "_recentGridAdapter"
            property var components: ["VoiceGameRoomGridAdapter"]
            anchors { left: parent.left; right: parent.right; top: myRoom.bottom; topMargin: Theme.spacing; bottom: parent.bottom }
        }
    }
}
