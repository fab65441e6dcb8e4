import QtQuick
import "../../../Common"

// The carrom bet carousel (a swipe moves one bet) and the carrom ratings top.
Column {
    spacing: 20
    Card {
        objectName: "_slider"
        property var components: ["CarromBetsLobbySlider"]
        width: 500; height: 240
        color: Theme.surfaceDim
        ListView {
            objectName: "_bets"
            property var components: ["CarromBetsOsaListAdapter"]
            anchors { fill: parent; margins: 14; leftMargin: 56; rightMargin: 56 }
            orientation: ListView.Horizontal
            spacing: 16
            interactive: false
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: ListRow {
                property var components: ["CarromBetsScrollItemView"]
                width: 170; height: ListView.view ? ListView.view.height : 0
                Rectangle {
                    objectName: "_button"
                    property var components: ["Button"]
                    anchors.fill: parent
                    radius: Theme.radiusLarge
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#ff7a59" }
                        GradientStop { position: 1; color: Theme.accent }
                    }
                    opacity: enabled ? 1 : 0.6
                    MouseArea { anchors.fill: parent }
                    Rectangle {
                        objectName: "_background"
                        property var components: ["Image"]
                        anchors { fill: parent; margins: 3 }
                        radius: Theme.radiusLarge - 3
                        color: "transparent"
                    }
                    Item {
                        objectName: "_betLogo"
                        property var components: ["RemoteImageWithColoredBg"]
                        width: 76; height: 76
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                        Rectangle { objectName: "_bgImage"; property var components: ["Image"]; anchors.fill: parent; radius: 38; color: "#33ffffff" }
                        Image { objectName: "_logoImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                    }
                    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } text: "🎯"; font.pixelSize: 56 }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 92 }
                        spacing: 6
                        Text { text: "🏆"; font.pixelSize: 24 }
                        Text { objectName: "_prizeText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
                    }
                    Rectangle {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                        width: 120; height: 40; radius: 20
                        color: "#33000000"
                        Row {
                            anchors.centerIn: parent; spacing: 6
                            Text { text: "🪙"; font.pixelSize: 20 }
                            Text { objectName: "_chargeText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        }
                    }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                        spacing: 4
                        Text { text: "🟢"; font.pixelSize: 14 }
                        Text { objectName: "_usersOnlineText"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15 } }
                    }
                }
            }
        }
        Arrow { objectName: "_leftButton"; anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } glyph: "‹" }
        Arrow { objectName: "_rightButton"; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } glyph: "›" }
    }
    Card {
        width: 500; height: 330
        color: Theme.panel
        ListView {
            objectName: "_ratings"
            property var components: ["CarromRatingsOsaListAdapter"]
            anchors { fill: parent; margins: 12 }
            spacing: 6
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: ListRow {
                property var components: ["CarromRatingScrollItemView", "PlayerRatingPanel"]
                width: ListView.view ? ListView.view.width : 0
                height: 56
                Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.panelSoft }
                Rectangle { objectName: "_placeBg1"; x: 8; y: 8; width: 40; height: 40; radius: 20; color: Theme.gold }
                Rectangle { objectName: "_placeBg2"; x: 8; y: 8; width: 40; height: 40; radius: 20; color: "#c9c9d6" }
                Rectangle { objectName: "_placeBg3"; x: 8; y: 8; width: 40; height: 40; radius: 20; color: "#e0a070" }
                Text {
                    objectName: "_placeText"
                    x: 8; y: 8; width: 40; height: 40
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                Item {
                    objectName: "_playerPanel"
                    property var components: ["CarromPlayerPanel"]
                    width: parent.width - 200; height: 30
                    anchors { left: parent.left; leftMargin: 64; verticalCenter: parent.verticalCenter }
                    Row {
                        objectName: "_nameWithIcons"
                        property var components: ["NameWithIcons"]
                        spacing: 4
                        width: parent.width
                        Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
                        Text {
                            objectName: "_nameText"
                            width: Math.min(implicitWidth, parent.width - 4)
                            elide: Text.ElideRight
                            color: Theme.textOnLight
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                        }
                        Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
                    }
                }
                VImage {
                    id: ratingPointsIcon
                    objectName: "_pointsIcon"
                    property var components: ["Image", "CarromRatingPointsSpriteChanger"]
                    width: 22; height: 22
                    anchors { right: ratingPoints.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                }
                Text {
                    id: ratingPoints
                    objectName: "_pointsText"
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    color: Theme.accent
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
    }
}
