import QtQuick
import "../../../Common"

// A list of speakers rooms: a row a room with its picture, title, description, hashtags, points
// and listeners.
ListView {
    id: list
    property var components: ["SpeakersRoomSelectionListAdapter"]
    clip: true
    reuseItems: true
    cacheBuffer: 0
    spacing: 10
    delegate: VListItem {
        property var components: ["SpeakersRoomListItem"]
        width: ListView.view ? ListView.view.width : 0
        height: 128
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
        // The microphone stands in until the room's picture has come.
        Item {
            id: micIcon
            width: 64; height: 64
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🎙️"; font.pixelSize: 40 }
            Image {
                objectName: "_icon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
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
            Text {
                objectName: "_description"
                width: parent.width
                elide: Text.ElideRight
                color: Theme.textOnDark
                opacity: 0.8
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
            Row {
                objectName: "_hashTagLine"
                property var components: ["HashTagLineElement"]
                spacing: 6
                height: 26
                property Component _itemTemplate: Component {
                    Rectangle {
                        property var components: ["HashTagLineItemView"]
                        width: itemText.width + 16; height: 24; radius: 12
                        color: "transparent"
                        Rectangle {
                            objectName: "_stateImage"
                            property var components: ["Image"]
                            anchors.fill: parent; radius: parent.radius
                            color: Theme.accent
                        }
                        Text {
                            id: itemText
                            objectName: "_hashTagText"
                            // A configured name of any length stays within its pill.
                            width: Math.min(implicitWidth, 160)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: 14; bold: true }
                        }
                    }
                }
            }
            Row {
                spacing: 6
                Text { text: "👥"; font.pixelSize: 18 }
                Text {
                    objectName: "_userCount"
                    textFormat: Text.PlainText
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                Text { text: "🏆"; font.pixelSize: 18 }
                Text {
                    objectName: "_points"
                    textFormat: Text.PlainText
                    color: Theme.textOnDark
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
        }
        PillButton {
            id: enter
            objectName: "_enterButton"
            text: "Enter"
            implicitWidth: 130; implicitHeight: 52
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        }
    }
}
