import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["EventContestGeoGroupScreenView"]
    icon: "🌍"
    title: "Country group"
    subtitle: "The players of your country in the event"
}
