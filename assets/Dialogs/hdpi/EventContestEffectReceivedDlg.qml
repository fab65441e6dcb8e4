import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestEffectReceivedDialogView"]
    icon: "✨"
    title: "A new effect"
    body: "The collected pieces gave you a room effect."
    buttonText: "OK"
}
