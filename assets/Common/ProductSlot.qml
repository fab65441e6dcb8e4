import QtQuick

// A product's slot: its picture, its count below and the hint text the bubble shows on a press.
Item {
    property var components: ["ProductSlotWithHint"]
    // The count stands below the card, on whatever the slot sits on.
    property color countColor: Theme.textOnLight
    width: 60; height: 76
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56; radius: 14; color: Theme.panelSoft
    }
    Text { x: 8; y: 6; width: 44; height: 44; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
           text: "🎁"; font.pixelSize: 28; visible: icon.status !== Image.Ready }
    Image {
        id: icon
        objectName: "_icon"
        property var components: ["RawPicture", "RemoteRawImage"]
        x: 8; y: 6; width: 44; height: 44
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "_count"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        textFormat: Text.PlainText
        color: countColor
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Text { objectName: "_hintPopupText"; visible: false; textFormat: Text.PlainText }
    Item { objectName: "_button"; property var components: ["Button"]; anchors.fill: parent }
}
