import QtQuick
import "../../Common"

// A sticker rush's ladder: its rows from a pool, the last level at the top.
Rectangle {
    property var components: ["StickerRushView"]
    width: 500; height: 560
    radius: Theme.radiusLarge
    color: Theme.surface
    clip: true
    Flickable {
        id: list
        objectName: "_scroll"
        property var components: ["ScrollPane"]
        anchors.fill: parent
        anchors.margins: 10
        contentHeight: content.height
        clip: true
        Column { id: content; objectName: "_content"; width: list.width }
    }
}
