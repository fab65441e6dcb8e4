import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DailyTasksListDialogView"]
    icon: "✅"
    title: "Daily tasks"
    body: "Complete quests and collect all the medals to get a super prize."
    buttonText: "OK"
}
