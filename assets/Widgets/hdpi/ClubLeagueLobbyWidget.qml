import QtQuick
import "../../Common"

// The club league card of the lobby; a shield stands in while no cup is given.
CompetitionCard {
    property var components: ["Button", "ClubLeagueLobbyWidget"]
    fallbackIcon: ""
    Text {
        objectName: "_placeholder"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 * parent.unit }
        text: "🛡️"; font.pixelSize: 54 * parent.unit
    }
}
