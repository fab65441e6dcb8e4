import QtQuick
import "../../Common"

// Text bubbles in the light and the dark scheme, and a picture that opens a bubble about it.
Item {
    width: 520; height: 520
    Rectangle {
        objectName: "_colorPopup"
        property var components: ["Image", "OpacityGroup", "PopupColorWithText"]
        width: 240; height: 80
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle {
            objectName: "_arrow"
            property var components: ["Image"]
            width: 20; height: 20
            transform: Rotation { origin.x: 10; origin.y: 10; angle: 45 }
            color: parent.color
            x: parent.width / 2 - 10; y: parent.height / 2 - 10
            z: -0.5
        }
        Text {
            objectName: "_description"
            anchors.fill: parent; anchors.margins: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    Item {
        objectName: "_popupWithImage"
        property var components: ["PopupWithImage"]
        width: 520; height: 520
        VImage {
            objectName: "_image"
            property var components: ["Image"]
            x: 228; y: 420; width: 64; height: 64
            emoji: "🌹"
        }
        Rectangle {
            objectName: "_hint"
            property var components: ["OpacityGroup", "PopupWithText"]
            width: 240; height: 80
            radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle {
                objectName: "_arrow"
                width: 20; height: 20
            transform: Rotation { origin.x: 10; origin.y: 10; angle: 45 }
                color: Theme.panel
                x: parent.width / 2 - 10; y: parent.height / 2 - 10
                z: -0.5
            }
            Text {
                objectName: "_description"
                anchors.fill: parent; anchors.margins: 12
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
    }
}
