import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "AchievementMedalReceivedDialogView"]
    icon: "🏅"
    title: "New medal!"
    body: "Congratulations! A new achievement is available for you!"
    buttonText: "Great"
}
