import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// Who visited another player's profile.
ListScreenFrame {
    property var components: ["PeekGuestsScreenView"]
    title: "Guests"
    GuestsList {}
}
