import QtQuick
import "../../Common"

// The dating-routes card of the lobby: a call to action and an alert marker.
Card {
    id: card
    property var components: ["Button", "DatingRoutesLobbyWidget"]
    signal clicked()
    width: 168; height: 176
    MouseArea { anchors.fill: parent; onClicked: card.clicked() }
    Rectangle {
        objectName: "_back"
        anchors.fill: parent; radius: card.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "#ff7aa8" }
            GradientStop { position: 1; color: Theme.accentDark }
        }
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        text: "💞"
        font.pixelSize: 56
    }
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 16 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: ""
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
