import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["LeaguesScreenView"]
    icon: "🏆"
    title: "Leagues"
    subtitle: "Climb the weekly league"
}
