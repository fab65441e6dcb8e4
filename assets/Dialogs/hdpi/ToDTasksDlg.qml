import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "ToDTasksDialogView"]
    icon: "🎭"
    title: "Truth or Dare tasks"
    body: "Play Truth or Dare and complete the tasks for rewards."
    buttonText: "OK"
}
