import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// One pet in its slot: the skeleton where the kind has one, else its still picture, and the
// glow that blinks while the pet has something to collect.
Item {
    id: pet
    property var components: ["PetView"]
    width: 110; height: 110
    Item {
        objectName: "_animationStartRectTransform"
        anchors.centerIn: parent
        width: 60; height: 60
    }
    // The glow draws from a copy of the picture: the effect hides the item it draws from.
    Text {
        id: glowSource
        anchors.centerIn: parent
        text: picture.text
        font.pixelSize: picture.font.pixelSize
        visible: false
    }
    Glow {
        objectName: "_glowMaterial"
        property var components: ["OutlineGlow"]
        property real _OutlineWidth: 0
        anchors.fill: glowSource
        source: glowSource
        radius: Math.max(1, _OutlineWidth)
        samples: 17
        spread: 0.4
        color: Theme.gold
        visible: false
    }
    Text {
        id: picture
        objectName: "_picture"
        anchors.centerIn: parent
        text: "🐾"
        font.pixelSize: 76
    }
    Item {
        objectName: "_skeleton"
        property var components: ["SkeletonAnimation"]
        anchors.fill: parent
        visible: false
    }
    Item {
        id: button
        objectName: "_petButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: button.clicked() }
    }
}
