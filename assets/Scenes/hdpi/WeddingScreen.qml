import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["WeddingScreenView"]
    icon: "💍"
    title: "Wedding"
    subtitle: "Propose and celebrate"
}
