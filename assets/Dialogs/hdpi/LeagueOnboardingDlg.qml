import QtQuick
import "../../Common"

// The league opens to a newcomer.
FeatureDialog {
    property var components: ["Animator", "LeagueOnboardingDialogView"]
    icon: "🏆"
    title: "The league is open!"
    body: "Play, earn points and climb to the next league every week."
    buttonText: "Great"
}
