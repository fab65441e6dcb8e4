import QtQuick
import "../../Common"

// One member of a clan: place, photo, name with medals, owner crown, clan points, remove button.
Rectangle {
    property var components: ["PlayerDataView"]
    width: 500; height: 92
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Text {
        objectName: "_number"
        x: 14; width: 40
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        color: Theme.textOnLightDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Item {
        objectName: "_playerButton"
        property var components: ["Button"]
        signal clicked()
        x: 62; width: 68; height: 68
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
        Image {
            objectName: "_rawImage"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        Text {
            objectName: "_owner"
            anchors { left: parent.left; top: parent.top; margins: -10 }
            text: "👑"; font.pixelSize: 26
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Column {
        objectName: "_name"
        property var components: ["NameWithAdditionInfo"]
        x: 144; width: 220
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Row {
            objectName: "_nameButton"
            property var components: ["Button", "NameWithIcons"]
            signal clicked()
            spacing: 4
            Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
            Text {
                objectName: "_nameText"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
            Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
            Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 40; height: 22; radius: 11; color: Theme.gold
                        Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 13; bold: true } color: Theme.textOnLight } }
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
    Rectangle {
        objectName: "_pointsRect"
        anchors { right: deleteButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 84; height: 40; radius: 20
        color: Theme.panelSoft
        Text {
            objectName: "_points"
            anchors.centerIn: parent
            color: Theme.accent
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Item {
            objectName: "_pointsButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    CloseButton {
        id: deleteButton
        objectName: "_deleteButton"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
    }
}
