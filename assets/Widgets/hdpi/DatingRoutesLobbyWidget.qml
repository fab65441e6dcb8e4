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
    // The art takes the card's upper part and the call to action its lower, at any tile size: in
    // the lobby's small tiles a long call shrinks to two lines rather than run over the art.
    Text {
        id: art
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Math.round(card.height * 0.07) }
        text: "💞"
        font.pixelSize: Math.min(56, Math.round(card.height * 0.34))
    }
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; top: art.bottom; bottom: parent.bottom; leftMargin: 8; rightMargin: 8; topMargin: 2
                  bottomMargin: Math.round(card.height * 0.07) }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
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
