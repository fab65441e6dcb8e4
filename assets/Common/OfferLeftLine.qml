import QtQuick

// The packs of an offer left, over its tile ("Left 3"); hidden while the server tells no count.
Rectangle {
    objectName: "_labelNLine"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 10 }
    width: 96; height: 22; radius: 11
    color: Theme.accent
    Text {
        objectName: "_labelNText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
}
