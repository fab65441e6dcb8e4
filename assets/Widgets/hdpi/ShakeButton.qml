import QtQuick
import "../../Common"

// The nudge button of a conversation: the hand coloured by whether a nudge is possible, the
// timer mark while the cooldown runs, and the hint bubble.
Rectangle {
    id: root
    property var components: ["Button", "ShakeButton"]
    signal clicked()
    width: 64; height: 64; radius: 32
    color: Theme.surfaceRaised
    Text { objectName: "_icon"; anchors.centerIn: parent; text: "👋"; font.pixelSize: 34 }
    Rectangle {
        objectName: "_timerIcon"
        visible: false
        anchors { right: parent.right; bottom: parent.bottom }
        width: 26; height: 26; radius: 13
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "⏱"; font.pixelSize: 16 }
    }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
    Rectangle {
        objectName: "_popupWithText"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 220; height: 70
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 10 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
