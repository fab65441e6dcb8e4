import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["VorlPassScreenView"]
    icon: "🎟️"
    title: "Vorl Pass"
    subtitle: "Rewards for every vorl"
}
