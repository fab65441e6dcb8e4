import QtQuick

// One gift of the shop: picture, points (a heart, a star for contest gifts, a shield for clan
// gifts, two hearts for relationship gifts), price or free amount; a long press opens the buy-N
// menu.
Rectangle {
    id: cell
    property var components: ["Button", "GiftItemView"]
    signal clicked()
    width: 118; height: 150; radius: Theme.radiusMedium
    color: Theme.surface
    border { color: selectedMark.visible ? Theme.gold : "transparent"; width: 3 }
    // The box that stands in while the gift's picture loads, drawn rather than an emoji: a colour
    // emoji is unpacked from its font at every layout, and a shop lays out dozens of cells at once.
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: 44; height: 40; radius: 6; color: "#33ffffff"
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 8; height: parent.height; color: "#55ffffff" }
    }
    Image {
        objectName: "_image"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: 76; height: 76
        fillMode: Image.PreserveAspectFit
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        width: 100; height: 20
        Row {
            objectName: "_heartIcon"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 4
            Text { text: "❤"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
            Text { objectName: "_heartCaption"; text: ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
        }
        Row {
            objectName: "_starIcon"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 4; visible: false
            Text { text: parent.visible ? "⭐" : ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
            Text { objectName: "_starCaption"; text: ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
        }
        Row {
            objectName: "_clanIcon"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 4; visible: false
            Text { text: parent.visible ? "🛡" : ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
            Text { objectName: "_clanCaption"; text: ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
        }
        Row {
            objectName: "_loveIcon"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 4; visible: false
            Text { text: parent.visible ? "💞" : ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
            Text { objectName: "_loveCaption"; text: ""; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
        }
    }
    Rectangle {
        objectName: "_costParent"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 100; height: 28; radius: 14; color: Theme.surfaceDim
        Text { objectName: "_costCaption"; anchors.centerIn: parent; text: ""; color: Theme.gold
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    }
    Text { objectName: "_amountCaption"; visible: false
           anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
           text: ""; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
    Rectangle { id: selectedMark; objectName: "_selection"; visible: false; width: 0; height: 0 }
    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicked()
        onPressAndHold: longPress.clicked()
    }
    Item {
        id: longPress
        objectName: "_longPress"
        property var components: ["Button"]
        signal clicked()
    }
}
