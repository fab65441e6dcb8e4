import QtQuick
import QtQuick.Layouts
import "../../Common"

// The player's coins, with the way to the shop.
Rectangle {
    implicitWidth: coinsRow.implicitWidth + 24
    implicitHeight: 64
    radius: height / 2
    color: Theme.surfaceDim
    Row {
        id: coinsRow
        anchors.centerIn: parent
        spacing: 8
        Text { text: "🪙"; font.pixelSize: 28; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "_countText"
            color: Theme.textOnDark
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            width: 36; height: 36; radius: 18
            color: Theme.positive
            anchors.verticalCenter: parent.verticalCenter
            Text { anchors.centerIn: parent; text: "+"; color: "white"; font.pixelSize: 26; font.bold: true }
        }
    }
    MouseArea { objectName: "_button"; anchors.fill: parent }
}
