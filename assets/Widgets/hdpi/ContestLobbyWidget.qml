import QtQuick
import "../../Common"

// The contest card of the lobby.
CompetitionCard {
    property var components: ["Button", "ContestLobbyWidget"]
    fallbackIcon: "🏅"
}
