import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "FreeMentorsRulesDialogView"]
    icon: "📜"
    title: "Mentor rules"
    body: "Welcome new players, answer their questions and help them reach their first league."
    buttonText: "Got it"
}
