import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["PetsTopScreenView"]
    icon: "🏆"
    title: "Pets top"
    subtitle: "The best pet houses"
}
