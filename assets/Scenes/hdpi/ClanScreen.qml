import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["ClanScreenView"]
    icon: "🛡️"
    title: "Clan"
    subtitle: "Your club and its members"
}
