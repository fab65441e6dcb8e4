import QtQuick

// The error line under a profile field: an icon and the message, shown for a few seconds by the
// ValidateInfoPanel handle.
Rectangle {
    property var components: ["ValidateInfoPanel"]
    visible: false
    height: 64; radius: Theme.radiusMedium
    color: "#fff0f3"
    Text { objectName: "_icon"; x: 14; anchors.verticalCenter: parent.verticalCenter; text: "❗"; font.pixelSize: 24 }
    Item {
        objectName: "_hintWithText"
        property var components: ["HintWithText"]
        x: 52; width: parent.width - 64; height: parent.height
        Text { objectName: "_text"; width: parent.width; height: parent.height; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; color: "#c92158"
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
}
