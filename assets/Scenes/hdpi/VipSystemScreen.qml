import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["VipSystemScreenView"]
    icon: "💎"
    title: "VIP levels"
    subtitle: "Benefits of every VIP level"
}
