import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "AchievementMedalsPromoDialogView"]
    icon: "🎖️"
    title: "Achievement medals"
    body: "Earn medals and show them in your profile."
    buttonText: "Great"
}
