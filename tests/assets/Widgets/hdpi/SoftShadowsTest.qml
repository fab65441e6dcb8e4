import QtQuick
import "../../../../assets/Common"

// Boxes on a white ground with the shared soft shadow under each, for the engine's tests of where
// a shadow darkens the ground.
Item {
    width: 540; height: 300
    Rectangle { anchors.fill: parent; color: "white" }
    Rectangle {
        objectName: "_box"
        x: 40; y: 40; width: 160; height: 90; radius: 18; color: "white"
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    }
    // A pill's radius is more than half its side: the shadow's corners are as round as the box's.
    Rectangle {
        objectName: "_round"
        x: 300; y: 40; width: 100; height: 100; radius: 999; color: "white"
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius; strength: 0.5 }
    }
}
