import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["UserSubscriptionsScreenView"]
    icon: "💞"
    title: "Followers"
    subtitle: "Who follows you and whom you follow"
}
