import QtQuick
import "../../../Common"

// The place ranges of a top, one line a range: its cup or "from - to", then its prizes.
Item {
    id: list
    property var components: ["EventContestMultiRewardsPanel"]
    property Component _placeViewPrefab: Component {
        PlaceRewardsLine {}
    }
    Flickable {
        anchors.fill: parent
        contentHeight: rows.height
        clip: true
        Column {
            id: rows
            objectName: "_placeholder"
            width: parent.width
            spacing: 8
        }
    }
}
