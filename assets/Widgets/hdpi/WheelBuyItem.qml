import QtQuick
import "../../Common"

// A pack of wheel spins for coins: the spins and their price.
Rectangle {
    id: pack
    property var components: ["Button"]
    signal clicked()
    width: 180; height: 80; radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    border { width: 2; color: Theme.gold }
    Column {
        anchors.centerIn: parent
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text { objectName: "_wheelIcon"; text: "🎡"; font.pixelSize: 22 }
            Text { objectName: "_amountText"; color: "white"; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text { text: "🪙"; font.pixelSize: 18 }
            Text { objectName: "_costText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: pack.clicked() }
}
