import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["RatingsScreenView"]
    icon: "📊"
    title: "Ratings"
    subtitle: "The best players of the week"
}
