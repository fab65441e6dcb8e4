import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestReceiveRewardDialogView"]
    icon: "🎁"
    title: "Your prize"
    body: "The prize is yours."
    buttonText: "Collect"
}
