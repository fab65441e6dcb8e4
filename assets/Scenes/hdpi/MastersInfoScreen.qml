import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["MastersInfoScreenView"]
    icon: "🎓"
    title: "Masters"
    subtitle: "Quests for masters and padawans"
}
