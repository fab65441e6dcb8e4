import QtQuick
import "../../../Common"

// One prize of the league reward dialog's onboarding.
Item {
    property var components: ["AdditionalPrizePanel"]
    width: 96; height: 130
    PrizeIcon { objectName: "_prizeIcon" }
}
