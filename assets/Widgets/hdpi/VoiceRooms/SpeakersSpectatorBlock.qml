import QtQuick
import "../../../Common"

// What anyone but the owner sees of a speakers room: its icon, name, description and hashtags,
// none of them taking presses, and a button that closes it.
SpeakersRoomEditPanel {
    property var components: ["SpectatorBlockView"]
    heading: "About the room"
    showCost: false
    showConfirm: false
    cancelText: "Close"
}
