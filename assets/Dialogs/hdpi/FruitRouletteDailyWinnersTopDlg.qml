import QtQuick
import "../../Common"

// Today's top winners of the roulette, opened from its panel.
FeatureDialog {
    property var components: ["Animator", "FruitRouletteDailyWinnersTopDialogView"]
    icon: "🏆"
    title: "Today's winners"
    body: "The luckiest players of the day."
    buttonText: "Close"
}
