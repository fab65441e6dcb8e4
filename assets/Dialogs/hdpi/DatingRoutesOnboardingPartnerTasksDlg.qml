import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DatingRoutesOnboardingPartnerTasksDialogView"]
    icon: "💝"
    title: "Tasks with your partner"
    body: "Raise the chance, share a vorl, send a gift and more."
    buttonText: "OK"
}
