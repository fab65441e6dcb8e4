import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DatingRoutesOnboardingJoinPartnerFailedDialogView"]
    icon: "🚪"
    title: "Could not join"
    body: "She has left the room. Choose another partner."
    buttonText: "OK"
}
