import QtQuick
import "../../Common"

// A row of reward items.
Card {
    property var components: ["RewardsPanel"]
    width: 500; height: 140
    color: Theme.panel
    Row {
        objectName: "_rewardsContainer"
        anchors.centerIn: parent
        spacing: Theme.spacingSmall
    }
}
