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
    // Sizes follow the card's, so the lobby can place it small.
    readonly property real unit: Math.min(width / 168, height / 176)
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 * card.unit }
        text: card.fallbackIcon; font.pixelSize: 54 * card.unit
    }
    Image {
        objectName: "_icon"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 * card.unit }
        width: 70 * card.unit; height: 70 * card.unit
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: titleLabel
        objectName: "_titleText"
        z: 1
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 84 * card.unit; margins: 6 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: ""
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Math.max(13, Theme.fontBody * card.unit); bold: true }
    }
    Item {
        objectName: "_titleOutline"
        anchors.fill: titleLabel
        z: 0.5
        Text {
            anchors.fill: parent; text: titleLabel.text; horizontalAlignment: Text.AlignHCenter
            color: "#60000000"; font: titleLabel.font; x: 1; y: 2
        }
    }
    Text {
        objectName: "_additionalInfoDetailsText"
        visible: false
        anchors { left: parent.left; right: parent.right; top: titleLabel.bottom; margins: 6; topMargin: 0 }
        horizontalAlignment: Text.AlignHCenter
        // A longer status shrinks to the card's width before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
        text: ""
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Math.max(10, 14 * card.unit) }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 * card.unit }
        width: timerText.implicitWidth + 16; height: 26 * card.unit; radius: height / 2
        color: "#40000000"
        Text {
            id: timerText
            objectName: "_text"
            anchors.centerIn: parent
            text: ""
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Math.max(10, 14 * card.unit); bold: true }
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
