import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestStartedDialogView"]
    icon: "🎉"
    title: "The event has started"
    body: "Collect the event currency at the tables and win its prizes."
    buttonText: "Great"
}
