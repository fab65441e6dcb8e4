import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "VipSalePointGuestDialogView"]
    icon: "👀"
    title: "See your guests"
    body: "Super VIP shows everyone who visited your profile."
    buttonText: "OK"
}
