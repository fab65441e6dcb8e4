import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["PetsScreenView"]
    icon: "🐾"
    title: "Pets"
    subtitle: "Your collection of pets"
}
