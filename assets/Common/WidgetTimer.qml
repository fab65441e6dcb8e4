import QtQuick

// The countdown pill of an offer widget.
Rectangle {
    objectName: "_timer"
    property var components: ["Timer"]
    width: timerText.implicitWidth + 24; height: 28; radius: 14
    color: "#ff8c28"
    Text {
        id: timerText
        objectName: "_text"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
}
