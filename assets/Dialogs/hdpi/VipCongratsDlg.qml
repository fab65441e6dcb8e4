import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "VipCongratsDialogView"]
    icon: "👑"
    title: "You are super VIP!"
    body: "Thank you! Your super-VIP benefits are on."
    buttonText: "Great"
}
