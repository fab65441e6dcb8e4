import QtQuick
import "../../Common"

// The save-the-girl card of the lobby.
Card {
    id: card
    property var components: ["Button", "SaveTheGirlLobbyWidget"]
    signal clicked()
    width: 168; height: 176
    MouseArea { anchors.fill: parent; onClicked: card.clicked() }
    Rectangle {
        objectName: "_back"
        anchors.fill: parent; radius: card.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "#5ec8ff" }
            GradientStop { position: 1; color: "#3a4fd1" }
        }
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        text: "🏰"
        font.pixelSize: 56
    }
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 16 }
        horizontalAlignment: Text.AlignHCenter
        text: "Save the girl"
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Badge {
        objectName: "_alertIcon"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: 8 }
        text: "!"
    }
}
