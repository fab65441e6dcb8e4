import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["AchievementMedalsScreenView"]
    icon: "🎖️"
    title: "Medals"
    subtitle: "Your achievements and rating medals"
}
