import QtQuick
import "../../Common"

// The picture button of the chats: the icon coloured by whether a picture may go now, and the
// bubble that tells why not.
Rectangle {
    id: root
    property var components: ["Button", "ChatImageButton"]
    signal clicked()
    width: 60; height: 60; radius: 30
    color: Theme.surfaceRaised
    Text { objectName: "_imageIc"; anchors.centerIn: parent; text: "🖼️"; font.pixelSize: 26; color: "#5278a1" }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
    Rectangle {
        objectName: "_hint"
        property var components: ["CanvasGroup", "PopupWithText"]
        visible: false
        width: 260; height: 84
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
