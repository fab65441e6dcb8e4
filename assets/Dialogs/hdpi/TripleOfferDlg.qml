import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "TripleOfferDialogView"]
    icon: "🎁"
    title: "Triple offer"
    body: "Three offers in a row, for a short time only."
    buttonText: "OK"
}
