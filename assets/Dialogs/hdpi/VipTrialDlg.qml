import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "VipTrialDialogView"]
    icon: "👑"
    title: "Free super VIP"
    body: "Try the super-VIP subscription free for a while."
    buttonText: "OK"
}
