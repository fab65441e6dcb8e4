import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["WheelOfFortuneScreenView"]
    icon: "🎡"
    title: "Wheel of Fortune"
    subtitle: "Spin to win prizes"
}
