import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// Who visited the own profile.
ListScreenFrame {
    property var components: ["GuestsScreenView"]
    title: "Guests"
    GuestsList {}
}
