import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestHelixFinishDialogView"]
    icon: "🏆"
    title: "Helix finished"
    body: "Your score went to the top of the helix."
    buttonText: "OK"
}
