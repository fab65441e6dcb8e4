import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "CarromTasksDialogView"]
    icon: "🎯"
    title: "Carrom tasks"
    body: "Complete the daily tasks to win tokens and the super prize."
    buttonText: "OK"
}
