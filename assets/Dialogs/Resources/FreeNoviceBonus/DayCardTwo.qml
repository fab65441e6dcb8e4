import QtQuick
import "../../../Common"

// A day of the free bonus with two pre-placed rewards side by side.
DayCardFrame {
    property var components: ["FixedDailyRewardView"]
    width: 270
    Row {
        y: 50; anchors.horizontalCenter: parent.horizontalCenter
        RewardItem { objectName: "_item0" }
        RewardItem { objectName: "_item1" }
    }
}
