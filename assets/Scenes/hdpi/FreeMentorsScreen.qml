import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["FreeMentorsScreenView"]
    icon: "🧑‍🏫"
    title: "Mentors"
    subtitle: "Find a mentor to guide you"
}
