import QtQuick
import "../../Common"

// A task list as a column of task rows.
Item {
    property var components: ["DailyTasksPanelDefault"]
    width: 500; height: content.height
    Column {
        id: content
        objectName: "_content"
        width: parent.width
        spacing: 6
    }
}
