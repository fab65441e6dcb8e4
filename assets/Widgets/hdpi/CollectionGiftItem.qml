import QtQuick
import "../../Common"

// A gift slot of a gift collection: the gift, its points and price, and how many are collected.
Rectangle {
    property var components: ["Button", "CollectionGiftItem"]
    signal clicked()
    width: 120; height: 150; radius: Theme.radiusMedium
    color: Theme.surface
    // Stands in until the picture comes.
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
           text: "🎁"; font.pixelSize: 44 }
    Image {
        objectName: "_image"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: 72; height: 72
        fillMode: Image.PreserveAspectFit
    }
    VText {
        objectName: "_collectedCountText"
        anchors { right: parent.right; top: parent.top; margins: 6 }
        color: Theme.gold
        style: Text.Outline; styleColor: "#80000000"
        font { pixelSize: 16; bold: true }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: 6
        Text { objectName: "_heartIcon"; text: "❤"; color: Theme.accent; font.pixelSize: 16 }
        VText { objectName: "_heartCaption"; color: Theme.textOnDark; font.pixelSize: 16 }
        Text { objectName: "_starIcon"; visible: false; text: "⭐"; font.pixelSize: 16 }
        VText { objectName: "_starCaption"; visible: false; color: Theme.textOnDark; font.pixelSize: 16 }
        Text { text: "🪙"; font.pixelSize: 16 }
        VText { objectName: "_costCaption"; color: Theme.gold; font { pixelSize: 16; bold: true } }
    }
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
}
