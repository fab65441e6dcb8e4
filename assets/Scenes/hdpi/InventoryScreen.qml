import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["InventoryScreenView"]
    icon: "🎒"
    title: "Inventory"
    subtitle: "Frames, hats, bottles and effects"
}
