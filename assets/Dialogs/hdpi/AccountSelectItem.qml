import QtQuick
import "../../Common"

// One known account: player icon, name, league and its cup; the pink ring marks the choice.
Rectangle {
    id: item
    property var components: ["LayoutElement", "AccountSelectItem"]
    width: 410
    height: 124
    radius: Theme.radiusMedium
    color: Theme.panelSoft
    MouseArea { objectName: "_itemButton"; property var components: ["Button"]; anchors.fill: parent }
    Rectangle {
        objectName: "_selected"
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border { color: Theme.accent; width: 4 }
    }
    // The player icon widget is made inside at run time.
    Item {
        objectName: "_playerIcon"
        width: 96; height: 96
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
    }
    VText {
        objectName: "_playerName"
        anchors { left: parent.left; leftMargin: 124; top: parent.top; topMargin: 26 }
        font { pixelSize: Theme.fontBody; bold: true }
        wrapMode: Text.NoWrap
    }
    VText {
        objectName: "_leagueName"
        anchors { left: parent.left; leftMargin: 124; top: parent.top; topMargin: 64 }
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.NoWrap
    }
    Image {
        objectName: "_leagueCup"
        property var components: ["RawPicture"]
        width: 64; height: 64
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 40; z: -1 }
    }
}
