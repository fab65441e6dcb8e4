import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestMultipleOfferDialogView"]
    icon: "💎"
    title: "Event offers"
    body: "Packs of helix tries and event currency."
    buttonText: "Close"
}
