import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["DialogsScreenView"]
    icon: "💬"
    title: "Messages"
    subtitle: "Your private conversations"
}
