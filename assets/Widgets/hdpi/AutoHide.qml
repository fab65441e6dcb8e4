import QtQuick
import "../../Common"

// Things that come and go by themselves: a notice that fades in and out, a badge that hides after
// a second, and arrows that sway left-right and up-down to draw the eye.
Item {
    width: 500; height: 200
    Rectangle {
        objectName: "_notice"
        property var components: ["AnimatedAutoHideText"]
        width: 300; height: 56; radius: 28
        color: "#e61e1333"
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Rectangle {
        objectName: "_autoHide"
        property var components: ["AutoHideComponent"]
        x: 320; width: 170; height: 56; radius: 28
        color: Theme.positive
        Text { anchors.centerIn: parent; text: "✓ Saved"; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Item {
        x: 60; y: 100; width: 120; height: 90
        Text {
            objectName: "_leftRight"
            property var components: ["MoveLeftRightComponent"]
            text: "👉"; font.pixelSize: 56
        }
    }
    Item {
        x: 300; y: 90; width: 120; height: 100
        Text {
            objectName: "_upDown"
            property var components: ["MoveUpDownComponent"]
            text: "👇"; font.pixelSize: 56
        }
    }
}
