import QtQuick
import "../../../Common"

// A list of rating places, a thin line between the rows.
Rectangle {
    property var components: ["PlayersTop"]
    property Component _ratingPlayerSlotTemplate: Component { RatingPlayerSlot {} }
    property Component _separatorTemplate: Component {
        Rectangle { width: 340; height: 2; radius: 1; color: "#33ffffff"; anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined }
    }
    width: 404; height: slots.height + 24
    radius: Theme.radiusMedium
    color: "#2a1050"
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Column {
        id: slots
        objectName: "_slotContainer"
        x: 12; y: 12
        spacing: 4
    }
}
