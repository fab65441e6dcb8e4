import QtQuick
import "../../Common"

// The message bar at the foot of the settings, support and complaint screens: a coloured field
// that takes a tap, with the message on it.
Item {
    width: 540; height: 96
    Rectangle {
        objectName: "_errorField"
        property var components: ["Image", "Button"]
        anchors { fill: parent; margins: Theme.spacingSmall }
        radius: Theme.radiusMedium
        // Unseen until a message comes: the footer paints it then.
        color: "transparent"
        VText {
            objectName: "_errorText"
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: "transparent"; font.bold: true
            text: ""
        }
    }
}
