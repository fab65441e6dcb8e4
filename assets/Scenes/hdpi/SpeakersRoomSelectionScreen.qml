import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"
import "../../Widgets/hdpi/VoiceRooms"

// The speakers rooms: a row a room with its title, description and listeners.
ListScreenFrame {
    property var components: ["SpeakersRoomSelectionScreenView"]
    title: "Voice rooms"
    // Two pages, all rooms and the favourites, and the hashtags that narrow both.
    Row {
        id: pageTabs
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        spacing: Theme.spacingSmall
        // The page in sight lights its tab; the other is muted.
        readonly property int shownPage: Math.round(pager.contentX / Math.max(1, pager.width))
        PillButton {
            objectName: "_allRoomsTab"
            text: "All rooms"
            implicitWidth: 220; implicitHeight: 52
            baseColor: pageTabs.shownPage === 0 ? Theme.accent : Theme.surfaceDim
            edgeColor: pageTabs.shownPage === 0 ? Theme.accentDark : Theme.surfaceDim
        }
        PillButton {
            objectName: "_favoriteRoomsTab"
            text: "Favourites"
            implicitWidth: 220; implicitHeight: 52
            baseColor: pageTabs.shownPage === 1 ? Theme.accent : Theme.surfaceDim
            edgeColor: pageTabs.shownPage === 1 ? Theme.accentDark : Theme.surfaceDim
        }
    }
    Item {
        id: tagFilter
        objectName: "_hashTags"
        property var components: ["HashTagsGroupView"]
        anchors { left: parent.left; right: parent.right; top: pageTabs.bottom; topMargin: Theme.spacingSmall }
        height: 56
        property Component _hashTagTemplate: Component {
            Rectangle {
                id: tag
                property bool checked: false
                property var components: ["Toggle", "HashTagView"]
                width: tagText.width + 32; height: 48; radius: 24
                color: "transparent"
                Rectangle {
                    objectName: "_inactiveStateImage"
                    property var components: ["Image"]
                    anchors.fill: parent; radius: parent.radius
                    color: Theme.surfaceDim
                    visible: !tag.checked
                }
                Rectangle {
                    objectName: "_activeStateImage"
                    property var components: ["Image"]
                    anchors.fill: parent; radius: parent.radius
                    color: Theme.accent
                    visible: tag.checked
                }
                Text {
                    id: tagText
                    objectName: "_hashTagText"
                    // A configured name of any length stays within its pill.
                    width: Math.min(implicitWidth, 240)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: tag.checked = !tag.checked }
            }
        }
        Flow {
            objectName: "_hashTagsGroupContainer"
            anchors.fill: parent
            spacing: Theme.spacingSmall
        }
    }
    Flickable {
        id: pager
        objectName: "_pager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: tagFilter.bottom; topMargin: Theme.spacingSmall; bottom: ownRoomRow.top; bottomMargin: Theme.spacing }
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width * 2
        contentHeight: height
        // The pager's pages are the named objects under its content: one a page.
        Item {
            objectName: "_allRoomsPage"
            x: 0; width: pager.width; height: pager.height
            SpeakersRoomsList { objectName: "_roomsList"; anchors.fill: parent }
            VText {
                objectName: "_emptyText"
                anchors.centerIn: parent
                text: "No voice rooms right now"
                color: Theme.textOnDark
                visible: false
            }
        }
        Item {
            objectName: "_favoriteRoomsPage"
            x: pager.width; width: pager.width; height: pager.height
            SpeakersRoomsList { objectName: "_favoriteRoomsList"; anchors.fill: parent }
        }
    }
    Row {
        id: ownRoomRow
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 64
        PillButton {
            objectName: "_createRoomButton"
            text: "Create room"
            implicitWidth: 260; implicitHeight: 60
        }
        PillButton {
            objectName: "_myRoomButton"
            text: "My room"
            visible: false
            implicitWidth: 260; implicitHeight: 60
        }
    }
    SpeakersRoomEditPanel {
        objectName: "_createRoomView"
        property var components: ["CreateSpeakersRoomView"]
        anchors.fill: parent
        visible: false
    }
}
