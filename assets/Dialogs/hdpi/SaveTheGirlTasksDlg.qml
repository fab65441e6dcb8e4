import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "SaveTheGirlTasksDialogView"]
    icon: "💌"
    title: "Story tasks"
    body: "Complete tasks at the table to earn energy for the story."
    buttonText: "OK"
}
