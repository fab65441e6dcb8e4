import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["ProfileSettingsScreenView"]
    icon: "⚙️"
    title: "Settings"
    subtitle: "Account, sound and notifications"
}
