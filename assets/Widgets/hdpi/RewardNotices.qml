import QtQuick
import "../../Common"

// The layer of the relation reward cards: they wait at the start anchor, above the top edge, and
// move to the end anchor to show.
Item {
    anchors.fill: parent
    Item {
        objectName: "_startPosition"
        x: 12; y: -170; width: parent.width - 24; height: 150
    }
    Item {
        objectName: "_endPosition"
        x: 12; y: 90; width: parent.width - 24; height: 150
    }
}
