import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "OffersBlockDialogView"]
    icon: "🎁"
    title: "Offers"
    body: "Every offer running now."
    buttonText: "OK"
}
