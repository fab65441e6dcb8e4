import QtQuick
import "../../Common"

// The look shared by the lobby's competition cards: the cup over the title, a details line,
// the countdown pill and the double-points marker.
Card {
    id: card
    signal clicked()
    property string fallbackIcon: "🏆"
    width: 168; height: 176
    MouseArea { anchors.fill: parent; onClicked: card.clicked() }
    Rectangle {
        objectName: "_back"
        anchors.fill: parent; radius: card.radius
        color: Theme.surface
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.surface }
        }
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
        text: card.fallbackIcon; font.pixelSize: 56
    }
    Image {
        objectName: "_icon"
        property var components: ["RawImage", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        width: 72; height: 72
        fillMode: Image.PreserveAspectFit
    }
    Item {
        objectName: "_titleOutline"
        anchors.fill: titleLabel
        Text {
            anchors.fill: parent; text: titleLabel.text; horizontalAlignment: Text.AlignHCenter
            color: "#60000000"; font: titleLabel.font; x: 1; y: 2
        }
    }
    Text {
        id: titleLabel
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 90; margins: 8 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: ""
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Text {
        objectName: "_additionalInfoDetailsText"
        visible: false
        anchors { left: parent.left; right: parent.right; top: titleLabel.bottom; margins: 8; topMargin: 2 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: ""
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: 14 }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: timerText.implicitWidth + 24; height: 28; radius: 14
        color: "#40000000"
        Text {
            id: timerText
            objectName: "_text"
            anchors.centerIn: parent
            text: ""
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 14; bold: true }
        }
    }
    Rectangle {
        objectName: "_x2Image"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: 8 }
        width: 40; height: 26; radius: 13
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "x2"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
    }
}
