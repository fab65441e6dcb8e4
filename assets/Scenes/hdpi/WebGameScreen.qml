import QtQuick
import "../../Common"

// Under a web mini game's page while its address is asked for; the page opens over it.
Rectangle {
    property var components: ["WebGameScreenView"]
    anchors.fill: parent
    color: Theme.backgroundBottom
    VText {
        text: "Loading the game…"
        color: Theme.textOnDark
        anchors.centerIn: parent
        font { pixelSize: Theme.fontTitle; bold: true }
    }
}
