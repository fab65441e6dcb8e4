import QtQuick
import "../../../Common"

// The league pass offer under the tour: where a pass takes the player, and a buy button.
Card {
    property var components: ["LeagueLeaguepassWidget"]
    width: 510; height: 250
    gradient: Gradient {
        GradientStop { position: 0; color: "#5b2a9e" }
        GradientStop { position: 1; color: "#3a1670" }
    }
    Text {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        text: "🎫 League pass"
        color: Theme.gold
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    LeaguePassSlot { objectName: "_leaguePassSlot"; anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 6 } }
    PillButton {
        objectName: "_buyButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: 220; height: 48
        baseColor: Theme.positive
        text: "Go up now"
    }
}
