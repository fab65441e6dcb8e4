import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The carrom ratings: the day's and the month's top with places and points, and the player's own line.
ListScreenFrame {
    property var components: ["CarromRatingsScreenView"]
    title: "Carrom ratings"
    Row {
        id: tabs
        spacing: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        PillButton {
            objectName: "_dayTabButton"
            components: ["Button", "RatingsTabButton"]
            implicitWidth: 200; implicitHeight: 56
            // The active tab takes no press but is the bright one: its outline and text say which.
            opacity: 1
            Rectangle {
                objectName: "_activeOutline"
                anchors { fill: parent; margins: -4 }
                radius: height / 2
                color: "transparent"
                border { color: Theme.gold; width: 3 }
            }
            Rectangle {
                objectName: "_inactiveOutline"
                anchors { fill: parent; margins: -4 }
                radius: height / 2
                color: "transparent"
                border { color: "#66ffffff"; width: 2 }
                visible: false
            }
            Text { objectName: "_text"; property var components: ["TextWithColor"]; text: "Day"; anchors { centerIn: parent; verticalCenterOffset: -3 }
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        PillButton {
            objectName: "_monthTabButton"
            components: ["Button", "RatingsTabButton"]
            implicitWidth: 200; implicitHeight: 56
            // The active tab takes no press but is the bright one: its outline and text say which.
            opacity: 1
            Rectangle {
                objectName: "_activeOutline"
                anchors { fill: parent; margins: -4 }
                radius: height / 2
                color: "transparent"
                border { color: Theme.gold; width: 3 }
            }
            Rectangle {
                objectName: "_inactiveOutline"
                anchors { fill: parent; margins: -4 }
                radius: height / 2
                color: "transparent"
                border { color: "#66ffffff"; width: 2 }
                visible: false
            }
            Text { objectName: "_text"; property var components: ["TextWithColor"]; text: "Month"; anchors { centerIn: parent; verticalCenterOffset: -3 }
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    ListView {
        objectName: "_listAdapter"
        property var components: ["CarromRatingsOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.spacing; bottom: own.top; bottomMargin: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 8
        delegate: VListItem {
            property var components: ["CarromRatingScrollItemView", "PlayerRatingPanel", "Button"]
            signal clicked()
            width: ListView.view ? ListView.view.width : 0
            height: 70
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface }
            Rectangle {
                objectName: "_stroke"
                anchors.fill: parent
                radius: Theme.radiusMedium
                visible: false
                color: "transparent"
                border { color: Theme.gold; width: 3 }
            }
            Rectangle { objectName: "_placeBg1"; width: 50; height: 50; radius: 25; color: Theme.gold; visible: false
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } }
            Rectangle { objectName: "_placeBg2"; width: 50; height: 50; radius: 25; color: "#c8c8d8"; visible: false
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } }
            Rectangle { objectName: "_placeBg3"; width: 50; height: 50; radius: 25; color: "#d08a4a"; visible: false
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } }
            Text { objectName: "_placeText"; width: 50; horizontalAlignment: Text.AlignHCenter; color: "white"
                   anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Item {
                objectName: "_playerPanel"
                property var components: ["CarromPlayerPanel"]
                width: parent.width - 240; height: 48
                anchors { left: parent.left; leftMargin: 70; verticalCenter: parent.verticalCenter }
                Rectangle {
                    id: rowFace
                    width: 44; height: 44; radius: 22
                    clip: true
                    color: "#f6e58d"
                    anchors.verticalCenter: parent.verticalCenter
                    Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 28 }
                    Image {
                        objectName: "_playerAvatar"
                        property var components: ["RawPicture", "PlayerAvatar"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Row {
                    objectName: "_nameWithIcons"
                    property var components: ["NameWithIcons"]
                    spacing: 4
                    width: parent.width - rowFace.width - 10
                    anchors { left: rowFace.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                    Text {
                        objectName: "_nameText"
                        width: Math.min(implicitWidth, parent.width - 4)
                        elide: Text.ElideRight
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                    }
                    Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 22; height: 22; visible: false }
                }
            }
            VImage {
                objectName: "_pointsIcon"
                property var components: ["Image", "CarromRatingPointsSpriteChanger"]
                width: 24; height: 24
                anchors { right: rowPoints.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            }
            Text { id: rowPoints; objectName: "_pointsText"; color: Theme.gold
                   anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Text {
        objectName: "_emptyHint"
        text: "Nobody has played yet."
        visible: false
        color: Theme.textOnDarkDim
        anchors.centerIn: parent
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    }
    Rectangle {
        id: own
        objectName: "_playerRatingPanel"
        property var components: ["PlayerRatingPanel"]
        height: 70; radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        Text { text: "You"; color: "white"; anchors { left: parent.left; leftMargin: 80; verticalCenter: parent.verticalCenter }
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Text { objectName: "_placeText"; width: 50; horizontalAlignment: Text.AlignHCenter; color: "white"
               anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        VImage {
            objectName: "_pointsIcon"
            property var components: ["Image", "CarromRatingPointsSpriteChanger"]
            width: 24; height: 24
            anchors { right: ownPoints.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
        }
        Text { id: ownPoints; objectName: "_pointsText"; color: Theme.gold; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
}
