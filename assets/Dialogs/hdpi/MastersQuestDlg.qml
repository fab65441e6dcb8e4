import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "MastersQuestDialogView"]
    icon: "🎓"
    title: "Master's task"
    body: "Help a new player find their way at the table and get a reward."
    buttonText: "OK"
}
