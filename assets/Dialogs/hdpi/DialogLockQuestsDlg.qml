import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DialogLockQuestsDialogView"]
    icon: "🔒"
    title: "Messages are locked"
    body: "Do something together in a room to unlock your chat."
    buttonText: "Got it"
}
