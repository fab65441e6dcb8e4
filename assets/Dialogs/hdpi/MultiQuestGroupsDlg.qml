import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "MultiQuestGroupsDialogView"]
    icon: "🗝️"
    title: "Quests"
    body: "Play at the tables to complete the quests of each group and collect their rewards."
    buttonText: "OK"
}
