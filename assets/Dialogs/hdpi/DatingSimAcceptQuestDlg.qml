import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DatingSimAcceptQuestDialogView"]
    icon: "💌"
    title: "Quest completed"
    body: "Your story goes on."
    buttonText: "Continue"
}
