import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["MentorsScreenView"]
    icon: "🧑‍🏫"
    title: "Mentees"
    subtitle: "Help your mentees grow"
}
