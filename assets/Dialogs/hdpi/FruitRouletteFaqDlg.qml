import QtQuick
import "../../Common"

// The roulette's rules, opened from its panel.
FeatureDialog {
    property var components: ["Animator", "FruitRouletteFaqDialogView"]
    icon: "🎰"
    title: "Rules"
    body: "Bet coins on a fruit and win when the server draws it."
    buttonText: "Got it"
}
