import QtQuick
import "../"

// A story task's row: the task list's row.
DailyTaskItem {
    components: ["DailyTaskSaveTheGirlItem"]
}
