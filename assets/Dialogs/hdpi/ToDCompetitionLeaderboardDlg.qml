import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "ToDCompetitionLeaderboardDialogView"]
    icon: "🏆"
    title: "Truth or Dare competition"
    body: "Answer and dare to climb the leaderboard before the competition ends."
    buttonText: "OK"
}
