import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "EventContestSingleOfferDialogView"]
    icon: "💎"
    title: "Event pack"
    body: "More event currency for the event."
    buttonText: "Close"
}
