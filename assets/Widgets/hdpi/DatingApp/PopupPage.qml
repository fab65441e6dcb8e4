import QtQuick
import "../../../Common"

// The backdrop behind the profile dialog (name, age, photo, photo check) that opens on it.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "PopupPageView"]
    anchors.fill: parent
    PageBackground {}

    PageCard {
        PageTitle { text: "Tell us about you" }
        PageText { text: "It only takes a moment" }
    }
}
