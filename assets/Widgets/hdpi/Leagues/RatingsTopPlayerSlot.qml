import QtQuick
import "../../../Common"

// A row of the ratings' list, as the list and the own row show it.
Rectangle {
    property var components: ["RatingsTopPlayerSlot"]
    width: 500; height: 68
    radius: Theme.radiusMedium
    color: Theme.surface
    RatingsEntryBody {}
}
