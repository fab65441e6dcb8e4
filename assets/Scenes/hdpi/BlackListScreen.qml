import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The players the own player has blocked, each with its remove button.
ListScreenFrame {
    property var components: ["BlackListScreenView"]
    title: "Black list"
    ListView {
        objectName: "_listAdapter"
        property var components: ["BlackLstOsaListAdapter"]
        anchors.fill: parent
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 10
        delegate: VListItem {
            property var components: ["BlackListPlayerSlot"]
            width: ListView.view ? ListView.view.width : 0
            height: 96
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
            Rectangle {
                id: avatarFrame
                width: 72; height: 72; radius: Theme.radiusSmall + 6
                color: "#ffd6e4"
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                Text { anchors.centerIn: parent; text: "🚫"; font.pixelSize: 36 }
                Image {
                    objectName: "_avatar"
                    property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 4 }
                    fillMode: Image.PreserveAspectCrop
                }
            }
            Column {
                id: nameColumn
                objectName: "_name"
                property var components: ["NameWithAdditionInfo"]
                anchors { left: avatarFrame.right; leftMargin: 16; right: remove.left; rightMargin: 10
                          verticalCenter: parent.verticalCenter }
                spacing: 4
                clip: true
                Row {
                    objectName: "_nameWithIcons"
                    property var components: ["NameWithIcons"]
                    spacing: 4
                    Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                    Text {
                        objectName: "_nameText"
                        width: Math.min(implicitWidth, nameColumn.width - 52)
                        elide: Text.ElideRight
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                    Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                }
                Row {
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
            PillButton {
                id: remove
                objectName: "_removeButton"
                text: "Unblock"
                implicitWidth: 140; implicitHeight: 52
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            }
        }
    }
}
