import QtQuick
import "../../../Common"

// Any day of the free bonus whose own card is not shipped: one reward after another.
DayCardFrame {
    property var components: ["UniversalDailyRewardView"]
    width: Math.max(150, rewards.implicitWidth + 20)
    Row {
        id: rewards
        objectName: "_placeholder"
        y: 50; anchors.horizontalCenter: parent.horizontalCenter
    }
    property Component _itemTemplate: Component { RewardItem {} }
}
