import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "MultiQuestTasksDialogView"]
    icon: "🍾"
    title: "Table quests"
    body: "Play at the table to complete the quests and collect rewards."
    buttonText: "OK"
}
