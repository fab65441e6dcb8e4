import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["GuestsScreenView"]
    icon: "👀"
    title: "Guests"
    subtitle: "Who visited your profile"
}
