import QtQuick
import "../../../Common"

// A day of the free bonus with one pre-placed reward.
DayCardFrame {
    property var components: ["FixedDailyRewardView"]
    RewardItem { objectName: "_item0"; y: 50; anchors.horizontalCenter: parent.horizontalCenter }
}
