import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["LoveHouseScreenView"]
    icon: "🏡"
    title: "Love house"
    subtitle: "Your home together"
}
