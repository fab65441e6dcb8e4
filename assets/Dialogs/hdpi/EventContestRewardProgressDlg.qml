import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestRewardProgressDialogView"]
    icon: "🏁"
    title: "Event progress"
    body: "Collect the event currency to reach each point of the track and take its prize."
    buttonText: "OK"
}
