import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestDialogView"]
    icon: "🎁"
    title: "Event boxes"
    body: "Open boxes with the event currency to win prizes and pieces."
    buttonText: "OK"
}
