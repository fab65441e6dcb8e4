import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "FreeMentorsInviteDialogView"]
    icon: "🧑‍🏫"
    title: "Become a mentor"
    body: "Guide new players and earn rewards together."
    buttonText: "Great"
}
