import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["ContestScreenView"]
    icon: "🏅"
    title: "Contest"
    subtitle: "Collect points and win prizes"
}
