import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DatingRoutesCompleteQuestDialogView"]
    icon: "📸"
    title: "Quest completed"
    body: "A new photo waits for you in the gallery."
    buttonText: "OK"
}
