import QtQuick
import QtQuick.Layouts
import "../../Common"

// A dimmed full-screen layer under the copy of what the tutorial points at, with a pointing hand.
Item {
    width: 0
    height: 0
    Rectangle {
        objectName: "_fullScreen"
        property var components: ["ForceFullScreen"]
        color: "#a0000000"
        MouseArea { anchors.fill: parent }
    }
    // The copy of what the tutorial points at, clipped to where that can be seen; the hand
    // comes above it, pointing down.
    Item {
        objectName: "_copyClip"
        clip: true
    }
    Item {
        objectName: "_hand"
        width: 96
        height: 96
        Text { anchors.centerIn: parent; text: "👇"; font.pixelSize: 72 }
    }
}
