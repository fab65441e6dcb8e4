import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["ContactsScreenView"]
    icon: "👥"
    title: "Contacts"
    subtitle: "Friends and matches"
}
