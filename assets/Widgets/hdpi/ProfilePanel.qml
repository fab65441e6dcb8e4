import QtQuick
import "../../Common"

// The player's card in the lobby: picture, name, and the counters of vorls, gifts and bonuses,
// each of which explains itself when tapped.
Card {
    id: card
    property var components: ["ProfilePanel"]
    width: 500; height: 168
    color: Theme.surface

    component Stat: Rectangle {
        id: stat
        property string icon: ""
        property var components: ["Button", "StatPanel"]
        signal clicked()
        width: 70; height: 34; radius: 17
        color: "#33000000"
        MouseArea { anchors.fill: parent; onClicked: stat.clicked() }
        Row {
            anchors.centerIn: parent
            spacing: 4
            VImage {
                objectName: "_icon"
                property var components: ["Image"]
                width: 20; height: 20
                anchors.verticalCenter: parent.verticalCenter
                emoji: stat.icon
            }
            Text {
                objectName: "_countText"
                text: "0"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
        }
    }

    // A face until the photo arrives.
    Rectangle {
        x: 18; y: (card.height - 104) / 2
        width: 104; height: 104; radius: Theme.radiusMedium
        color: "#ff9ad5"
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 60 }
    }
    PlayerIcon {
        objectName: "_playerIcon"
        x: 8; y: (card.height - 124) / 2
        width: 124; height: 124
    }
    Rectangle {
        objectName: "_profileButton"
        property var components: ["Button"]
        signal clicked()
        x: 8; y: (card.height - 124) / 2; width: 124; height: 124
        color: "transparent"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Row {
        objectName: "_nameText"
        property var components: ["NameWithIcons"]
        x: 140; y: 16
        spacing: 6
        Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
        Text {
            objectName: "_nameText"
            color: "white"
            text: ""
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
        Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
        Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
    }
    Rectangle {
        objectName: "_settingsButton"
        property var components: ["Button"]
        signal clicked()
        anchors { right: parent.right; top: parent.top; margins: 12 }
        width: 44; height: 44; radius: 22
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "⚙️"; font.pixelSize: 22 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Grid {
        x: 140; y: 90
        columns: 4
        spacing: 6
        Stat { objectName: "_vorlesStatsPanel"; icon: "💋" }
        Stat { objectName: "_todPointsStatsPanel"; icon: "🎯"; visible: false }
        Stat { objectName: "_giftsStatsPanel"; icon: "🎁" }
        Stat { objectName: "_kickStatsPanel"; icon: "🥾" }
        Stat { objectName: "_chancesStatsPanel"; icon: "🍀" }
        Stat { objectName: "_wheelsStatsPanel"; icon: "🎡" }
        Stat { objectName: "_robberStatsPanel"; icon: "🦝" }
    }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithAds"]
        visible: false
        width: 260; height: 96
        radius: Theme.radiusMedium
        color: Theme.panel
        Rectangle {
            objectName: "_arrow"
            width: 22; height: 22; rotation: 45
            color: Theme.panel
            x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5
        }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            text: ""
        }
        Rectangle {
            objectName: "_adsButton"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 }
            width: 120; height: 36; radius: 18
            color: Theme.positive
            Text { anchors.centerIn: parent; text: "▶ +1"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        }
    }
}
