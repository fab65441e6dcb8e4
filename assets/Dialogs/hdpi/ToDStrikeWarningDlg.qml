import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "ToDStrikeWarningDialogView"]
    icon: "⚠️"
    title: "A strike"
    body: "You let a task pass without an answer. Answer your tasks, or you will leave the table."
    buttonText: "OK"
}
