import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DatingRoutesOnboardingChoosePartnerDialogView"]
    icon: "💞"
    title: "Choose a partner"
    body: "Pick someone to play with and complete tasks together."
    buttonText: "OK"
}
