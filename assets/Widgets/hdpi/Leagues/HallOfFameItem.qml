import QtQuick
import "../../../Common"
import ".."

// A place of the month's top: the throne, the player with the hall-of-fame border, the name, the
// cups won and the points; a free place names itself so.
Rectangle {
    property var components: ["HallOfFameItem"]
    width: 510; height: 96
    radius: Theme.radiusMedium
    color: Theme.surface
    // The throne this place shows of its own, where it is given none (the first place's medal).
    property string ownThrone: ""
    Image { objectName: "_throneImage"; property var components: ["Image"]; x: 10; width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            Text { anchors.centerIn: parent; text: ownThrone; font.pixelSize: 34 } }
    PlayerIconWithAvatarBorder {
        objectName: "_playerIcon"
        x: 58; width: 88; height: 88
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "_playerName"
        x: 154; width: 170
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Row {
        objectName: "_infoPanel"
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 12
        Row {
            spacing: 4
            Text { text: "🏆"; font.pixelSize: 20 }
            Text { objectName: "_cupsAmount"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Text { objectName: "_points"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Item {
        objectName: "_profileButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
