import QtQuick
import "../../Common"

// The player's latest roulette bets, opened from its panel.
FeatureDialog {
    property var components: ["Animator", "FruitRouletteBetHistoryDialogView"]
    icon: "📜"
    title: "Bet history"
    body: "Your bets of the latest rounds."
    buttonText: "Close"
}
