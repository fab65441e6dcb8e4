import QtQuick
import "../../Common"

// Hosts a procedural screen: the builder puts the screen's roots in this rectangle.
Rectangle {
    property var components: ["ProceduralScreenView"]
    anchors.fill: parent
    color: Theme.backgroundBottom
}
