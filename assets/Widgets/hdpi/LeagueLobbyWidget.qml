import QtQuick
import "../../Common"

// The league card of the lobby, with the crown of the super-VIP promotion.
CompetitionCard {
    property var components: ["Button", "LeagueLobbyWidget"]
    fallbackIcon: "🏆"
    Rectangle {
        objectName: "_sVipImage"
        visible: false
        anchors { left: parent.left; top: parent.top; margins: 8 }
        width: 40; height: 40; radius: 20
        color: Theme.gold
        Text { anchors.centerIn: parent; text: "👑"; font.pixelSize: 24 }
    }
}
