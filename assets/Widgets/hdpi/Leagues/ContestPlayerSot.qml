import QtQuick
import "../../../Common"

// One player of a contest subgroup: the place's medal, photo, name and contest points.
Rectangle {
    property var components: ["Button", "ContestPlayerSot"]
    property string _rewardedPlaceColor: "#ffd64d"
    property string _nonRewardedPlaceColor: "#ffffff"
    property string _myPlaceColor: "#ff3d77"
    signal clicked()
    width: 340; height: 56
    radius: Theme.radiusSmall
    color: "transparent"
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    Rectangle {
        objectName: "_selectOverlayImage"
        anchors.fill: parent; radius: parent.radius
        color: "#33ff3d77"; border { color: Theme.accent; width: 2 }
        visible: false
    }
    Item {
        x: 4; width: 44; height: parent.height
        Image { objectName: "_placeIcon"; property var components: ["Image"]; anchors.centerIn: parent; width: 36; height: 36; visible: false }
        Text { objectName: "_placeText"; anchors.centerIn: parent; anchors.verticalCenterOffset: 12
               color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
    }
    Item {
        x: 52; width: 44; height: 44
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.fill: parent; radius: 22; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 28 }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
    }
    Row {
        objectName: "_nameText"
        property var components: ["NameWithIcons"]
        x: 104; spacing: 4
        anchors.verticalCenter: parent.verticalCenter
        Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
        Text { objectName: "_nameText"; width: Math.min(implicitWidth, 140); elide: Text.ElideRight
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
        Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20; visible: false }
    }
    Row {
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
        Text { objectName: "_pointsText"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Text { text: "⭐"; font.pixelSize: Theme.fontSmall }
    }
}
