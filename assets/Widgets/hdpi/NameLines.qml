import QtQuick
import "../../Common"

// Names in narrow rows: a short name, a long one that fades at its start and shows the
// splitter, the gradient name, and a name followed by the player's medals.
Column {
    spacing: 16
    Repeater {
        model: [["_fader0", "NameFader"], ["_fader1", "NameFader"], ["_fader2", "NameFaderTMP"]]
        Rectangle {
            width: 300; height: 52
            radius: Theme.radiusSmall
            color: Theme.surface
            Item {
                objectName: modelData[0]
                property var components: [modelData[1]]
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                clip: true
                Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26
                        anchors.verticalCenter: parent.verticalCenter; visible: false }
                
                Item {
                    id: container
                    objectName: "_nameContainer"
                    x: Math.max(0, Math.min(30, parent.width - 30 - width))
                    width: nameLabel.implicitWidth; height: parent.height
                    Text {
                        id: nameLabel
                        objectName: "_nameText"
                        anchors.verticalCenter: parent.verticalCenter
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                }
                Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26
                        // The delegate goes piece by piece when the list is rebuilt.
                        x: container ? container.x + container.width + 4 : 0; anchors.verticalCenter: parent.verticalCenter; visible: false }
                Rectangle {
                    objectName: "_fader"
                    visible: false
                    width: 40; height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.surface }
                        GradientStop { position: 1; color: "#006f3d9c" }
                    }
                }
                Rectangle {
                    objectName: "_splitter"
                    visible: false
                    anchors.right: parent.right
                    width: 34; height: parent.height
                    color: Theme.surface
                    Text { anchors.centerIn: parent; text: "…"; color: "white"; font.pixelSize: Theme.fontBody }
                }
            }
        }
    }
    Rectangle {
        width: 300; height: 76
        radius: Theme.radiusSmall
        color: Theme.surface
        Column {
            objectName: "_nameWithMedals"
            property var components: ["NameWithAdditionInfo"]
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4
            Row {
                objectName: "_nameWithIcons"
                property var components: ["NameWithIcons"]
                spacing: 4
                Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                Text {
                    objectName: "_nameText"
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                Item {
                    objectName: "_vipSystemBadge"
                    property var components: ["VipSystemBadgePanelExtendedUi"]
                    property string badgeSprites: "2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑"
                    visible: false
                    width: 44; height: 26
                    Rectangle { anchors.fill: parent; radius: 13; color: Theme.gold }
                    VImage { objectName: "_image"; property var components: ["Image"]; x: 3; y: 2; width: 22; height: 22 }
                    Text { anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
                           text: "VIP"; font { pixelSize: 10; bold: true } color: Theme.textOnLight }
                }
            }
            Row {
                objectName: "_achievementMedalsPanel"
            property var components: ["AchievementMedalsPanel"]
                // Each medal is a copy of this.
                property Component _medalTemplate: Component {
                    Item {
                        objectName: "medal"
                        property var components: ["AchievementMedalView"]
                        width: 26; height: 26
                        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 20 }
                        Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                    }
                }
                Row {
                    objectName: "_medalsPlaceholder"
                    spacing: 4
                    visible: false
                }
            }
        }
    }
}
