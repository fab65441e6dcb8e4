import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "VipSalePointGiftDialogView"]
    icon: "👑"
    title: "VIP gifts"
    body: "Super VIP opens the shop's VIP gifts."
    buttonText: "OK"
}
