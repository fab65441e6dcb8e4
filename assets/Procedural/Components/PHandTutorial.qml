import QtQuick
import QtQuick.Layouts
import "../../Common"

// A pointing hand laid on the copy of what the tutorial points at.
Item {
    width: 0
    height: 0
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
