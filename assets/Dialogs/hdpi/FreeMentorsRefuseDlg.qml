import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "FreeMentorsRefuseDialogView"]
    icon: "🧑‍🏫"
    title: "Stop mentoring?"
    body: "Your wards will be handed to other mentors."
    buttonText: "Stay a mentor"
}
